#include "lobby/effects/animation_model_data.h"

#include "lobby/effects/animation_model_preset_reader.h"
#include "platform/engine/game_object.h"

void AnimationModelData::setAnimationProperty(quill::tween::Tween& tween) const {
    if (isLoop) tween.SetLoops(-1, _loopType);
    tween.SetEase(_easeType).SetDelay(delay);
}

quill::tween::TweenHandle AnimationModelData::Keep(AnimationModelRun& run, quill::tween::Tween tween) const {
    setAnimationProperty(tween);
    run.t = tween;
    run.started = true;
    return tween;
}

void AnimationModelData::Read(AnimationModelPresetReader& reader) {
    reader.Bool("isLoop", isLoop);
    reader.Loop("_loopType", _loopType);
    reader.Ease("_easeType", _easeType);
    reader.Float("duration", duration);
    reader.Float("delay", delay);
}

void AnimationModelData::SaveVector(quill::engine::GameObject* obj, AnimationModelRun& run, TransformVector field) {
    run.orginObj = obj;
    run.orginValue = obj->transform().*field;
}

void AnimationModelData::StopAndRestoreVector(AnimationModelRun& run, TransformVector field) {
    StopAndRestore(run, [&run, field](quill::engine::GameObject& target) { target.transform().*field = std::get<quill::engine::Vec3>(run.orginValue); });
}
