#pragma once

#include <cstdint>
#include <span>

#include "platform/render/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/texture.h"

namespace quill::render {

using ui::Rect;
using ui::Vec2;

// The part of a rect that a filled image shows, in the rect's own unit square (0..1 each way,
// y up): a straight cut for the horizontal and vertical methods, a swept angle for the radial
// ones.
struct FillShape {
    Rect keep{{0, 0}, {1, 1}};
    bool radial = false;
    Vec2 center;           // of the sweep, in the unit square
    Vec2 start;            // the direction a clockwise sweep starts from
    float span = 0;        // radians the whole sweep covers
    float amount = 1;      // 0..1 of the span
    bool clockwise = true;

    static FillShape Whole() { return {}; }
    static FillShape Of(const ui::Image& image);
    bool Holds(Vec2 unit) const;
};

// A rect of one colour (straight alpha), screen pixels with y up.
void FillRect(Frame& frame, Rect rect, Color color);
// A texture stretched over `dest` (nearest texel), each texel multiplied by `tint`, only where
// `shape` holds; without a texture the tint alone is drawn there.
void DrawTexture(Frame& frame, const ui::Texture* texture, Rect dest, Color tint, const FillShape& shape);

// One point of a polyline in screen pixels, with its width and colour there.
struct LinePoint {
    Vec2 at;
    float width = 1;
    Color color;
};
// Straight segments between the points, each as wide and coloured as its ends blend to, edges
// smoothed over one pixel.
void DrawPolyline(Frame& frame, std::span<const LinePoint> points);

}  // namespace quill::render
