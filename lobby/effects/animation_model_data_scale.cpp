#include "lobby/effects/animation_model_data_scale.h"

#include "lobby/effects/animation_model_preset_reader.h"
#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"

quill::tween::TweenHandle AnimationModelData_Scale::startTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                                        quill::engine::Component*) const {
    setOrgin(target, run);
    return Keep(run, quill::tween::Scale(target, scale, duration));
}

void AnimationModelData_Scale::setOrgin(quill::engine::GameObject* obj, AnimationModelRun& run) const {
    SaveVector(obj, run, &quill::engine::Transform::localScale);
}

void AnimationModelData_Scale::stopAndReset(AnimationModelRun& run) const {
    StopAndRestoreVector(run, &quill::engine::Transform::localScale);
}

void AnimationModelData_Scale::Read(AnimationModelPresetReader& reader) {
    AnimationModelData::Read(reader);
    reader.Vector("scale", scale);
}
