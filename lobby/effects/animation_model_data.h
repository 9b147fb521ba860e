#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/engine/asset.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"

namespace quill::engine {
class Component;
class GameObject;
struct Transform;
}  // namespace quill::engine

class AnimationModelData;
class AnimationModelPresetReader;

// What one start of a preset on one object leaves to undo: the object, its value before the
// tween and the tween. The player that started the preset keeps it, one per object, so a preset
// shared by several objects stops and restores each of them.
struct AnimationModelRun {
    std::shared_ptr<const AnimationModelData> preset;
    quill::engine::ObjectRef orginObj;
    quill::engine::Ref<quill::ui::Graphic> graphic;  // the object's UI graphic, for colour and fade presets
    std::variant<std::monostate, quill::engine::Vec3, quill::engine::Color, float> orginValue;
    quill::tween::TweenHandle t;
    std::weak_ptr<AnimationModelRun> self;  // the run itself, for tweens that start again later
    bool started = false;  // a tween was made, so stopping restores the saved value
};

// A designer's tween preset: one looping tween of rotation, scale, position, colour or fade with
// its duration, delay, ease and loop mode, kept as a configuration asset. The asset holds no
// run-time state; every start writes into the run the caller keeps.
class AnimationModelData : public quill::engine::Asset {
public:
    enum class AnimationModelType : int32_t { Rotation = 0, Scale = 1, Move = 2, Color = 3, Fade = 4, Shake = 5, Punch = 6 };

    AnimationModelType Type() const { return type; }
    bool IsLoop() const { return isLoop; }
    quill::tween::LoopType loopType() const { return _loopType; }
    quill::tween::Ease easeType() const { return _easeType; }
    float Duration() const { return duration; }
    float Delay() const { return delay; }

    // Saves the target's value in `run` and starts the tween; the tween handle (empty when the
    // preset starts nothing on this target). Callbacks of the tween are bound to `owner`.
    virtual quill::tween::TweenHandle startTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                          quill::engine::Component* owner) const = 0;
    // Kills the run's tween where it stands and writes the saved value back; nothing when the run
    // started nothing or its object is gone.
    virtual void stopAndReset(AnimationModelRun& run) const = 0;
    virtual void setOrgin(quill::engine::GameObject* obj, AnimationModelRun& run) const = 0;
    // Endless loops in the loop mode when `isLoop`, the ease, the start delay.
    void setAnimationProperty(quill::tween::Tween& tween) const;

    // The preset's own values from its file (the common ones are read by the reader).
    virtual void Read(AnimationModelPresetReader& reader);

    bool isLoop = true;
    quill::tween::LoopType _loopType = quill::tween::LoopType::Restart;
    quill::tween::Ease _easeType = quill::tween::Ease::Linear;
    float duration = 0;
    float delay = 0;

protected:
    AnimationModelData(std::string name, AnimationModelType kind) : Asset(std::move(name)), type(kind) {}
    // Applies the preset's loop, ease and delay to `tween` and keeps it as the run's tween.
    quill::tween::TweenHandle Keep(AnimationModelRun& run, quill::tween::Tween tween) const;
    // Kills the tween, then, when the run's object lives, writes its saved value back.
    template <class Restore>
    static void StopAndRestore(AnimationModelRun& run, Restore restore);
    // For presets of a vector of the transform (rotation, scale, position): saves it with the
    // object, and stops and restores it.
    using TransformVector = quill::engine::Vec3 quill::engine::Transform::*;
    static void SaveVector(quill::engine::GameObject* obj, AnimationModelRun& run, TransformVector field);
    static void StopAndRestoreVector(AnimationModelRun& run, TransformVector field);

    AnimationModelType type = AnimationModelType::Rotation;
};

template <class Restore>
void AnimationModelData::StopAndRestore(AnimationModelRun& run, Restore restore) {
    if (!run.started) return;
    run.t.Kill();
    if (quill::engine::GameObject* target = run.orginObj.Get()) restore(*target);
}
