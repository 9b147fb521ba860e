#include "platform/sdk/graph_path.h"

#include <algorithm>

namespace quill::sdk {

std::string GraphPathProblem(std::string_view path) {
    if (path.empty() || path.front() != '/') return "a Graph path starts with \"/\"";
    std::string_view route = path.substr(0, path.find('?'));
    if (route.find("//") != std::string_view::npos) return "a Graph path has no empty segment";
    if (route.find("..") != std::string_view::npos) return "a Graph path has no \"..\"";
    bool badCharacter = std::any_of(path.begin(), path.end(), [](char c) {
        // As a signed char, a byte above 0x7f would be negative and count as blank.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '@' || c == '\\' || c == '#';
    });
    if (badCharacter) return "a Graph path has no blanks, control characters, \"@\", \"\\\" or \"#\"";
    return {};
}

bool IsFacebookUserId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace quill::sdk
