#pragma once

#include "platform/engine/math_types.h"

namespace quill::ui {

using engine::Vec2;

inline Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// Within 0..1; a value that is not a number gives 0.
inline float Clamp01(float v) { return v >= 0 ? (v <= 1 ? v : 1) : 0; }

// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Edges count as inside, so two rects that touch both take a tap on the seam; the one drawn
    // on top wins.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The part two rects share; an empty size (at the nearer corner) when they do not meet.
inline Rect Intersection(Rect a, Rect b) {
    Vec2 lo{a.min.x > b.min.x ? a.min.x : b.min.x, a.min.y > b.min.y ? a.min.y : b.min.y};
    Vec2 hi{a.max().x < b.max().x ? a.max().x : b.max().x, a.max().y < b.max().y ? a.max().y : b.max().y};
    return {lo, {hi.x > lo.x ? hi.x - lo.x : 0, hi.y > lo.y ? hi.y - lo.y : 0}};
}

}  // namespace quill::ui
