#pragma once

#include "platform/render/font_library.h"
#include "platform/render/frame.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace quill::render {

// Draws a label in its screen rect: its runs (ParseTextRuns) wrapped at spaces to the rect's
// width, placed by its alignment, at `scale` pixels per font unit (the canvas's scale factor);
// the outline's four copies first, then the glyphs in their colour (times the vertex gradient
// over the rect when on), all times `alpha` (the canvas groups'). A label asking for the best fit
// is drawn at the largest size from its own down to its minimum at which it fits.
void DrawLabel(Frame& frame, FontLibrary& fonts, const ui::Text& label, ui::Rect rect, float scale, float alpha);

}  // namespace quill::render
