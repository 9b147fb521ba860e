#include "platform/engine/random.h"

#include <cmath>
#include <numbers>

namespace quill::engine {

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Both ends are inclusive here: Range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int32_t> d(min, maxExclusive - 1);
    return d(_engine);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(_engine);
}

// A uniform unit quaternion from three uniform numbers (Shoemake's method), then q v q*.
Vec3 Random::RotateUniformly(Vec3 v) {
    const float u1 = Value(), u2 = Value(), u3 = Value();
    const float turn = 2 * std::numbers::pi_v<float>;
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    const float w = a * std::sin(turn * u2), x = a * std::cos(turn * u2);
    const float y = b * std::sin(turn * u3), z = b * std::cos(turn * u3);
    // t = 2 (q.xyz x v); v' = v + w t + q.xyz x t
    const float tx = 2 * (y * v.z - z * v.y), ty = 2 * (z * v.x - x * v.z), tz = 2 * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
}

}  // namespace quill::engine
