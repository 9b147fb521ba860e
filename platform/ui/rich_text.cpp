#include "platform/ui/rich_text.h"

namespace quill::ui {

std::string EscapeRichText(std::string_view text) {
    constexpr std::string_view kEscapedOpen = "<noparse><</noparse>";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            escaped += kEscapedOpen;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace quill::ui
