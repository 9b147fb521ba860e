#pragma once

#include "platform/engine/component.h"
#include "platform/ui/rect.h"

namespace quill::ui {

// Keeps what its object's descendants draw, and the taps they take, to its own screen rect (the
// upright rect: a turned mask still clips to the rect it has unturned). Masks inside masks clip
// to the part all of them share. The object itself draws and takes taps as if it had no mask.
class RectMask2D final : public engine::Component {
    QUILL_COMPONENT(RectMask2D)
};

// The screen rect an object's drawing and taps are kept to, off while no mask lies above it.
struct ClipRect {
    Rect rect;
    bool on = false;

    bool Holds(Vec2 point) const { return !on || (rect.size.x > 0 && rect.size.y > 0 && rect.Contains(point)); }
    // This clip narrowed to a mask's screen rect.
    ClipRect Within(Rect mask) const { return {on ? Intersection(rect, mask) : mask, true}; }
};

}  // namespace quill::ui
