#pragma once

#include <cmath>

#include "platform/engine/math_types.h"

namespace quill::tween {

// The kinds of value a tween drives (float, Vec2, Vec3, Color): blending between two of them,
// stepping by a difference (incremental loops, relative ends) and rounding to whole units.

inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vec2 Blend(engine::Vec2 a, engine::Vec2 b, float t) { return {Blend(a.x, b.x, t), Blend(a.y, b.y, t)}; }
inline engine::Vec3 Blend(engine::Vec3 a, engine::Vec3 b, float t) {
    return {Blend(a.x, b.x, t), Blend(a.y, b.y, t), Blend(a.z, b.z, t)};
}
inline engine::Color Blend(engine::Color a, engine::Color b, float t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

inline float Snap(float v) { return std::round(v); }
inline engine::Vec2 Snap(engine::Vec2 v) { return {Snap(v.x), Snap(v.y)}; }
inline engine::Vec3 Snap(engine::Vec3 v) { return {Snap(v.x), Snap(v.y), Snap(v.z)}; }
// Colours are never rounded: their channels live in [0, 1].
inline engine::Color Snap(engine::Color v) { return v; }

inline engine::Color operator+(engine::Color a, engine::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline engine::Color operator-(engine::Color a, engine::Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline engine::Color operator*(engine::Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

}  // namespace quill::tween
