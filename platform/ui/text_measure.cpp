#include "platform/ui/text_measure.h"

#include <cstddef>
#include <string_view>

namespace quill::ui {

float PreferredWidth(const Text& label) {
    size_t characters = 0;
    for (unsigned char byte : std::string_view(label.text))
        if ((byte & 0xC0) != 0x80) ++characters;  // a continuation byte is part of the character before
    return static_cast<float>(characters) * static_cast<float>(label.fontSize) * kHeadlessAdvancePerFontSize;
}

}  // namespace quill::ui
