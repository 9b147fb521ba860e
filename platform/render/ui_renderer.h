#pragma once

#include "platform/render/font_library.h"
#include "platform/render/frame.h"

namespace quill::engine {
class World;
}

namespace quill::render {

// The colour the screen is cleared to before the UI draws: opaque black.
inline constexpr uint32_t kScreenBackground = 0xFF000000;

// Draws what the player sees into `frame` (cleared first): first the world, seen through the
// first enabled camera (without one, the world's origin at the screen's centre and one unit a
// pixel): the images and labels on no canvas (the room's reels), each around its world position
// at its rect's size, in hierarchy order; then the shown canvases in drawing order
// (the order the screen dump lists them in: canvas order, then later objects over earlier ones),
// each active enabled image (its sprite's pixels, or a plain rectangle of its colour without
// one, tinted by its colour, cut to its fill amount, kept to the sprite's aspect when asked) and
// label, each times the alpha of the canvas groups above it and kept to the rects of the enabled
// masks (RectMask2D) above it; then the enabled line renderers in
// the world's view, over the canvases (pay lines show over the reels' frame). Drawing reads the
// UI and changes nothing (no rect is placed); the same UI draws the same pixels.
void RenderUi(engine::World& world, Frame& frame, FontLibrary& fonts);

// A frame the size of the world's screen (`Input::screenSize`), drawn.
Frame RenderScreen(engine::World& world, FontLibrary& fonts);

}  // namespace quill::render
