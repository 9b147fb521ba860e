#pragma once

#include "platform/ui/rect.h"

namespace quill::render {

// A turn and shift of the screen plane (y up): p -> (a p.x + b p.y + tx, c p.x + d p.y + ty).
// The UI's rotations compose into one of these, from a canvas's root down to an object.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    // A counter-clockwise turn by `degrees` about `pivot`.
    static Affine TurnAbout(ui::Vec2 pivot, float degrees);

    ui::Vec2 Apply(ui::Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // This after `first`: (this * first)(p) = this(first(p)).
    Affine After(const Affine& first) const;
    // The map back; a turn and shift always has one.
    Affine Inverse() const;
    // The smallest upright rect holding the image of `rect`.
    ui::Rect Bounds(ui::Rect rect) const;
};

}  // namespace quill::render
