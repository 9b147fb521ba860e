#pragma once

#include "platform/ui/text.h"

namespace quill::ui {

// The advance of one character as a share of the font size: the average advance of the game's font.
inline constexpr float kHeadlessAdvancePerFontSize = 0.55f;

// The width a label's text takes on one line, measured without a font: each character (UTF-8 code
// point, markup included, as a label with rich text off shows it) advances
// `kHeadlessAdvancePerFontSize` of the font size. Font metrics, where a window measures glyphs,
// take its place.
float PreferredWidth(const Text& label);

}  // namespace quill::ui
