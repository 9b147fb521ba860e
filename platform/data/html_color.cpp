#include "platform/data/html_color.h"

#include <array>

namespace quill::data {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<HtmlColor> TryParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    const bool shortForm = size <= 4;
    const size_t channels = shortForm ? size : size / 2;
    std::array<float, 4> value{0, 0, 0, 1};
    for (size_t i = 0; i < channels; ++i) {
        const int high = HexDigit(digits[shortForm ? i : 2 * i]);
        const int low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        value[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return HtmlColor{value[0], value[1], value[2], value[3]};
}

HtmlColor HtmlColorOrBlack(std::string_view text) { return TryParseHtmlColor(text).value_or(HtmlColor{}); }

}  // namespace quill::data
