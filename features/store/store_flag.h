#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Quillamor::UIs {

// A catalogue flag ("hotSelling", "adminChoice"): the server writes "true" in any letter case.
inline bool IsTrueFlag(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered == "true";
}

}  // namespace Quillamor::UIs
