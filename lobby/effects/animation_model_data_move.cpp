#include "lobby/effects/animation_model_data_move.h"

#include <algorithm>
#include <memory>

#include "lobby/effects/animation_model_preset_reader.h"
#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/tween/shortcuts.h"

namespace {

// Uniformly between `scaled` and `value`, whichever order they come in.
float Between(quill::engine::Random& random, float scaled, float value) {
    return random.Range(std::min(scaled, value), std::max(scaled, value));
}

}  // namespace

// --- random

quill::tween::TweenHandle AnimationModelData_Random::startTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                                         quill::engine::Component* owner) const {
    setOrgin(target, run);
    return isRandom ? implementRandomAnimation(target, run, owner) : normalTweenAnimation(target, run);
}

void AnimationModelData_Random::Read(AnimationModelPresetReader& reader) {
    AnimationModelData::Read(reader);
    reader.Bool("isRandom", isRandom);
    reader.Float("ramdomRang", ramdomRang);
    reader.Bool("isRandomLopp", isRandomLopp);
}

// --- move

quill::tween::TweenHandle AnimationModelData_Move::normalTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run) const {
    return Keep(run, quill::tween::LocalMove(target, position, duration));
}

quill::tween::TweenHandle AnimationModelData_Move::implementRandomAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                                            quill::engine::Component* owner) const {
    return randomsetting(target, run, owner);
}

quill::tween::TweenHandle AnimationModelData_Move::randomsetting(quill::engine::GameObject* target, AnimationModelRun& run,
                                                                 quill::engine::Component* owner) const {
    quill::engine::Random& random = target->world().random();
    const quill::engine::Vec3 to{Between(random, position.x * ramdomRang, position.x), Between(random, position.y * ramdomRang, position.y),
                                 position.z};
    const float length = Between(random, duration * ramdomRang, duration);
    quill::tween::Tween tween = quill::tween::LocalMove(target, to, length).SetEase(_easeType).SetDelay(delay);
    if (isLoop && !isRandomLopp) tween.SetLoops(-1, _loopType);
    if (isLoop && isRandomLopp && owner != nullptr) {
        // The run outlives this call in its player; the preset stays alive through the run.
        std::weak_ptr<AnimationModelRun> kept = run.self;
        tween.SetLoops(2, _loopType).OnComplete(quill::engine::Callback<>::Bound(owner, [this, kept, owner] {
            std::shared_ptr<AnimationModelRun> again = kept.lock();
            quill::engine::GameObject* object = again != nullptr ? again->orginObj.Get() : nullptr;
            if (object != nullptr) randomsetting(object, *again, owner);
        }));
    }
    run.t = tween;
    run.started = true;
    return tween;
}

void AnimationModelData_Move::setOrgin(quill::engine::GameObject* obj, AnimationModelRun& run) const {
    SaveVector(obj, run, &quill::engine::Transform::localPosition);
}

void AnimationModelData_Move::stopAndReset(AnimationModelRun& run) const {
    StopAndRestoreVector(run, &quill::engine::Transform::localPosition);
}

void AnimationModelData_Move::Read(AnimationModelPresetReader& reader) {
    AnimationModelData_Random::Read(reader);
    reader.Vector("position", position);
}
