#pragma once

#include "platform/ui/rect.h"

namespace quill::engine {
class World;
}

namespace quill::ui {

class Button;
class Graphic;

// The topmost graphic that takes a tap at a screen point: active and enabled, a tap target, on a
// path that receives taps (a raycaster above, none switched off, no group letting taps through),
// its rect and the rects of the masks above it holding the point; topmost by canvas order, then
// by drawing order. Null when none.
Graphic* GraphicAt(engine::World& world, Vec2 screenPoint);

// The button a tap at a screen point goes to: the nearest enabled button at or above the topmost
// graphic there. Null when nothing is hit or the graphic hit has no button; then the tap does
// nothing, as a graphic on top blocks what lies below.
Button* ButtonAt(engine::World& world, Vec2 screenPoint);

}  // namespace quill::ui
