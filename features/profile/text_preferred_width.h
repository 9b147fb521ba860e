#pragma once

#include <cstddef>
#include <string_view>

#include "platform/ui/text.h"

namespace Quillamor::UIs {

inline constexpr float kAdvancePerFontSize = 0.55f;

// The width a label's text takes, measured without a font: each character (UTF-8 code point)
// advances 0.55 of the font size, the average advance of the game's font.
inline float PreferredWidth(const quill::ui::Text& label) {
    size_t characters = 0;
    for (unsigned char byte : std::string_view(label.text))
        if ((byte & 0xC0) != 0x80) ++characters;
    return static_cast<float>(characters) * static_cast<float>(label.fontSize) * kAdvancePerFontSize;
}

}  // namespace Quillamor::UIs
