#pragma once

#include <string>
#include <string_view>

namespace quill::sdk {

// Why a Graph path may not be sent, or empty when it may. A path is joined to the Graph host, and
// parts of it come from files and replies (a user id), so it must stay a path on that host: it
// starts with one "/", and holds no "//", "..", "@", "\", "#", blanks or control characters.
std::string GraphPathProblem(std::string_view path);

// Whether `id` can be a Facebook user id: one or more decimal digits. An id that goes into a Graph
// path or a picture address (from a saved file or a reply) must be one.
bool IsFacebookUserId(std::string_view id);

}  // namespace quill::sdk
