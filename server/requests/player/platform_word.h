#pragma once

#include <string_view>

namespace Quillamor::API {

// The platform this client speaks for, where a path names one.
inline constexpr std::string_view kPlatformWord = "android";

}  // namespace Quillamor::API
