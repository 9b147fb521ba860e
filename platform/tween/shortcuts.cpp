/*
 * Builds ready-made tweens that move, scale, rotate and shake game objects. The object helpers
 * pair a getter and a setter with a Tweener or ShakeState and pass it to TweenTarget::Launch,
 * which stamps duration and target on it and gives it to the engine of the target's world. The
 * engine moves it in the next frame at the earliest, and the closures then read and write the
 * transform.
 */
#include "platform/tween/shortcuts.h"

#include <cmath>

#include "platform/tween/shake_state.h"

namespace quill::tween {

using engine::GameObject;
using engine::ObjectRef;
using engine::Vec3;

// Tries the object first, then the component, and falls back to the current world when neither
// yields a pointer.
engine::World& TweenTarget::world() const {
    if (GameObject* o = _object.Get()) return o->world();
    if (engine::Component* c = _component.Get()) return c->world();
    return engine::World::Current();
}

// Duration and target are set before Add takes the state over. A negative duration becomes 0, for
// which TweenState::GoTo lands on the end in its first step.
Tween TweenTarget::Launch(std::unique_ptr<detail::TweenState> state, float duration) const {
    state->duration = duration < 0 ? 0 : duration;
    state->targetObject = _object;
    state->targetComponent = _component;
    return Engine(world()).Add(std::move(state));
}

namespace {

// A tween of one part of the transform. The engine runs the getter and setter only while the
// object lives.
template <class T, class Read, class Write>
std::unique_ptr<detail::Tweener<T>> TransformState(GameObject* object, T to, Read read, Write write) {
    // Both closures capture the ref, not the raw pointer, and look the object up at each call.
    // They rely on the engine's TargetGone check, so the state must be launched with the same
    // object as its target.
    ObjectRef ref(object);
    return std::make_unique<detail::Tweener<T>>([ref, read] { return read(*ref.Get()); },
                                                [ref, write](T v) { write(*ref.Get(), v); }, to);
}

template <class T, class Read, class Write>
Tween TransformTween(GameObject* object, T to, float duration, Read read, Write write) {
    return TweenTarget(object).Launch(TransformState(object, to, read, write), duration);
}

template <float Vec3::*Axis>
Tween LocalAxis(GameObject* object, float to, float duration) {
    // Only the chosen member is assigned, so LocalMoveX and LocalMoveY can run on one object at
    // once.
    return TransformTween(
        object, to, duration, [](GameObject& o) { return o.transform().localPosition.*Axis; },
        [](GameObject& o, float v) { o.transform().localPosition.*Axis = v; });
}

template <float Vec3::*Axis>
Tween WorldAxis(GameObject* object, float to, float duration) {
    return TransformTween(
        object, to, duration, [](GameObject& o) { return o.position().*Axis; },
        [](GameObject& o, float v) {
            // The position is read afresh for each write, so the other two axes keep what other
            // tweens wrote since the last step.
            Vec3 p = o.position();
            p.*Axis = v;
            o.SetPosition(p);
        });
}

// `from` turned by whole turns to lie within half a turn of `to`.
float NearestStart(float from, float to) { return to - std::remainder(to - from, 360.0f); }

Tween Shake(GameObject* object, float duration, detail::ShakeSettings settings, Vec3 Read(GameObject&),
            void Write(GameObject&, Vec3)) {
    ObjectRef ref(object);
    // ShakeState keeps a reference to the world's random source and draws from it in Startup, not
    // here, so the turns depend on when the shake first moves.
    auto state = std::make_unique<detail::ShakeState>([ref, Read] { return Read(*ref.Get()); },
                                                      [ref, Write](Vec3 v) { Write(*ref.Get(), v); }, settings,
                                                      object->world().random());
    return TweenTarget(object).Launch(std::move(state), duration);
}

Vec3 ReadLocalPosition(GameObject& o) { return o.transform().localPosition; }
void WriteLocalPosition(GameObject& o, Vec3 v) { o.transform().localPosition = v; }
Vec3 ReadLocalAngles(GameObject& o) { return o.transform().localEulerAngles; }
void WriteLocalAngles(GameObject& o, Vec3 v) { o.transform().localEulerAngles = v; }

}  // namespace

Tween LocalMove(GameObject* object, Vec3 to, float duration) {
    return TransformTween(object, to, duration, ReadLocalPosition, WriteLocalPosition);
}
Tween LocalMoveX(GameObject* object, float to, float duration) { return LocalAxis<&Vec3::x>(object, to, duration); }
Tween LocalMoveY(GameObject* object, float to, float duration) { return LocalAxis<&Vec3::y>(object, to, duration); }
Tween LocalMoveZ(GameObject* object, float to, float duration) { return LocalAxis<&Vec3::z>(object, to, duration); }

Tween Move(GameObject* object, Vec3 to, float duration) {
    return TransformTween(
        object, to, duration, [](GameObject& o) { return o.position(); }, [](GameObject& o, Vec3 v) { o.SetPosition(v); });
}
Tween MoveX(GameObject* object, float to, float duration) { return WorldAxis<&Vec3::x>(object, to, duration); }
Tween MoveY(GameObject* object, float to, float duration) { return WorldAxis<&Vec3::y>(object, to, duration); }

Tween Scale(GameObject* object, Vec3 to, float duration) {
    return TransformTween(
        object, to, duration, [](GameObject& o) { return o.transform().localScale; },
        [](GameObject& o, Vec3 v) { o.transform().localScale = v; });
}
Tween Scale(GameObject* object, float to, float duration) { return Scale(object, Vec3{to, to, to}, duration); }

Tween LocalRotate(GameObject* object, Vec3 to, float duration, RotateMode mode) {
    auto state = TransformState(object, to, ReadLocalAngles, WriteLocalAngles);
    // Going from 350 to 10, the difference of -340 has the remainder 20, so the start becomes -10
    // and the turn covers 20 degrees instead of 340. FastBeyond360 leaves the start alone, so 0 to
    // 720 makes two full turns.
    if (mode == RotateMode::Fast)
        state->resolveStart = [](Vec3 from, Vec3 end) {
            return Vec3{NearestStart(from.x, end.x), NearestStart(from.y, end.y), NearestStart(from.z, end.z)};
        };
    return TweenTarget(object).Launch(std::move(state), duration);
}

Tween ShakePosition(GameObject* object, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    return Shake(object, duration, {strength, vibrato, randomness, snapping, fadeOut}, ReadLocalPosition,
                 WriteLocalPosition);
}

Tween ShakeRotation(GameObject* object, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(object, duration, {strength, vibrato, randomness, false, fadeOut}, ReadLocalAngles, WriteLocalAngles);
}

Sequence NewSequence(engine::World& world) { return Engine(world).NewSequence(); }

}  // namespace quill::tween
