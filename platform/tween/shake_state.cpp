/*
 * Shakes a value along a path of random offsets that is fixed up front. Startup must come first:
 * it reads the origin and fills the points, which Apply then walks, blending two neighbours and
 * writing the sum through the setter.
 */
#include "platform/tween/shake_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tween/tween_value.h"

namespace quill::tween::detail {

void ShakeState::Startup() {
    _origin = _get();
    int turns = std::max(2, static_cast<int>(static_cast<float>(_settings.vibrato) * duration));
    float stray = std::clamp(_settings.randomness, 0.0f, 180.0f);
    float angle = _random.Range(0.0f, 360.0f);
    _points.assign(1, {});
    for (int k = 1; k < turns; ++k) {
        // Over 5 turns the sizes run 1, 0.8, 0.6 and 0.4, and the closing zero point ends the
        // fade.
        float size = _settings.fadeOut ? 1 - static_cast<float>(k - 1) / static_cast<float>(turns) : 1;
        float radians = angle * std::numbers::pi_v<float> / 180;
        engine::Vec3 s = _settings.strength;
        _points.push_back(engine::Vec3{std::cos(radians) * s.x, std::sin(radians) * s.y, std::cos(radians) * s.z} * size);
        angle += 180 + _random.Range(-stray, stray);
    }
    _points.push_back({});
}

void ShakeState::Apply(int64_t, double position) {
    float share = Evaluate(ease, duration > 0 ? static_cast<float>(position / duration) : 1.0f);
    auto segments = static_cast<float>(_points.size() - 1);
    float along = share * segments;
    // At a share of 1 `along` equals the segment count, so the cap keeps index + 1 inside the
    // points.
    auto index = std::min(static_cast<size_t>(along), _points.size() - 2);
    engine::Vec3 offset = Blend(_points[index], _points[index + 1], along - static_cast<float>(index));
    engine::Vec3 value = share >= 1 ? _origin : _origin + offset;
    _set(_settings.snapping ? Snap(value) : value);
}

}  // namespace quill::tween::detail
