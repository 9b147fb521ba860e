#pragma once

#include <string>
#include <string_view>

namespace quill::sdk {

// Why a Graph path may not be sent, or empty when it may. A path is joined to the Graph host, and
// parts of it come from files and replies (a user id), so it must stay a path on that host: it
// starts with one "/", and holds no "//", "..", "@", "\", "#", blanks or control characters.
std::string GraphPathProblem(std::string_view path);

}  // namespace quill::sdk
