#pragma once

#include <string_view>

namespace quill::engine {

// The application's version string ("1.0.0"), as the build labels and the update check read it.
std::string_view ApplicationVersion();

}  // namespace quill::engine
