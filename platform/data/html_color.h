#pragma once

#include <optional>
#include <string_view>

namespace quill::data {

// A colour with channels from 0 to 1.
struct HtmlColor {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(HtmlColor, HtmlColor) = default;
};

// "#" followed by 3 (RGB), 4 (RGBA), 6 (RRGGBB) or 8 (RRGGBBAA) hex digits, either case; a short
// form's digit stands for itself twice. Anything else is no colour.
std::optional<HtmlColor> TryParseHtmlColor(std::string_view text);

// The colour `text` names, black where it names none.
HtmlColor HtmlColorOrBlack(std::string_view text);

}  // namespace quill::data
