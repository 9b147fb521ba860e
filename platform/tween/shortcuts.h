#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_engine.h"
#include "platform/tween/tweener.h"

namespace quill::tween {

// What a tween works on: it dies silently once that is destroyed. None: it lives until it ends or
// is killed, in the current world.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(engine::GameObject* object) : _object(object) {}   // NOLINT: targets are given as pointers
    TweenTarget(engine::Component* component) : _component(component) {}  // NOLINT
    engine::World& world() const;
    // Hands `state`, bound to this target, to the world's engine.
    Tween Launch(std::unique_ptr<detail::TweenState> state, float duration) const;

private:
    engine::ObjectRef _object;
    engine::ComponentRef _component;
};

// A tween of any value reached through `get` and `set`, from its value at the start to `end`.
// Value types: float, Vec2, Vec3, Color.
template <class T>
Tween To(TweenTarget target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    return target.Launch(std::make_unique<detail::Tweener<T>>(std::move(get), std::move(set), end), duration);
}

// Positions: local (in the parent's space) and world; one axis leaves the others free for other
// tweens.
Tween LocalMove(engine::GameObject* object, engine::Vec3 to, float duration);
Tween LocalMoveX(engine::GameObject* object, float to, float duration);
Tween LocalMoveY(engine::GameObject* object, float to, float duration);
Tween LocalMoveZ(engine::GameObject* object, float to, float duration);
Tween Move(engine::GameObject* object, engine::Vec3 to, float duration);
Tween MoveX(engine::GameObject* object, float to, float duration);
Tween MoveY(engine::GameObject* object, float to, float duration);

Tween Scale(engine::GameObject* object, engine::Vec3 to, float duration);
Tween Scale(engine::GameObject* object, float to, float duration);  // every axis

enum class RotateMode {
    Fast,           // the shortest way round on each axis
    FastBeyond360,  // exactly to the given angles, full turns included
};
// Local Euler angles in degrees.
Tween LocalRotate(engine::GameObject* object, engine::Vec3 to, float duration, RotateMode mode = RotateMode::Fast);

// Shakes about the current value and ends exactly where it started. Random turns come from the
// world's random source.
Tween ShakePosition(engine::GameObject* object, float duration, engine::Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(engine::GameObject* object, float duration, engine::Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// A new, empty sequence in `world`.
Sequence NewSequence(engine::World& world = engine::World::Current());

}  // namespace quill::tween
