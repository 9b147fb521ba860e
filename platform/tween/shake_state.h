#pragma once

#include <functional>
#include <vector>

#include "platform/engine/math_types.h"
#include "platform/engine/random.h"
#include "platform/tween/tween_state.h"

namespace quill::tween::detail {

struct ShakeSettings {
    engine::Vec3 strength;
    int vibrato = 10;         // turns per second
    float randomness = 90;    // degrees a turn may stray from the straight reversal, 0 to 180
    bool snapping = false;
    bool fadeOut = true;      // each turn smaller than the last, down to nothing at the end
};

// Shakes a vector value about where it stood at the start and ends exactly there: a path of
// turning points, one per 1/vibrato seconds, walked at even speed.
class ShakeState final : public TweenState {
public:
    ShakeState(std::function<engine::Vec3()> get, std::function<void(engine::Vec3)> set, ShakeSettings settings,
               engine::Random& random)
        : _get(std::move(get)), _set(std::move(set)), _settings(settings), _random(random) {
        ease = Ease::Linear;
    }

protected:
    void Startup() override;
    void Apply(int64_t loop, double position) override;

private:
    std::function<engine::Vec3()> _get;
    std::function<void(engine::Vec3)> _set;
    ShakeSettings _settings;
    engine::Random& _random;
    engine::Vec3 _origin;
    std::vector<engine::Vec3> _points;  // offsets from the origin; the first and last are zero
};

}  // namespace quill::tween::detail
