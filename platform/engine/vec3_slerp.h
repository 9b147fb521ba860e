#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/math_types.h"

namespace quill::engine {

// Spherical interpolation of two vectors: the direction turns by angle from `a` towards `b`, the
// length runs linearly between theirs. `t` is clamped to [0, 1]. Parallel or zero vectors fall
// back to a straight blend, where the angle says nothing.
inline Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.Length();
    const float lb = b.Length();
    const float length = la + (lb - la) * t;
    if (la <= 1e-6f || lb <= 1e-6f) return a + (b - a) * t;
    const Vec3 ua = a * (1 / la);
    const Vec3 ub = b * (1 / lb);
    const float cosine = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (std::sin(angle) <= 1e-5f) {
        const Vec3 blend = ua + (ub - ua) * t;
        const float blendLength = blend.Length();
        return blendLength <= 1e-6f ? a + (b - a) * t : blend * (length / blendLength);
    }
    const float s = std::sin(angle);
    const Vec3 direction = ua * (std::sin((1 - t) * angle) / s) + ub * (std::sin(t * angle) / s);
    return direction * length;
}

}  // namespace quill::engine
