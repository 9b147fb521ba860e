#pragma once

#include <string>
#include <string_view>

namespace Quillamor::UIs {

// A typed nickname as it may be sent: control characters dropped, cut to the name length in
// characters (never inside one).
std::string CleanNickname(std::string_view typed);
// Whether a name is nothing but blanks (or nothing at all).
bool IsBlankName(std::string_view name);

}  // namespace Quillamor::UIs
