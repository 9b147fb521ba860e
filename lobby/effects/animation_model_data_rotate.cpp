#include "lobby/effects/animation_model_data_rotate.h"

#include "lobby/effects/animation_model_preset_reader.h"
#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"

quill::tween::TweenHandle AnimationModelData_Rotate::startTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                                         quill::engine::Component*) const {
    setOrgin(target, run);
    return Keep(run, quill::tween::LocalRotate(target, rotation, duration, quill::tween::RotateMode::Fast));
}

void AnimationModelData_Rotate::setOrgin(quill::engine::GameObject* obj, AnimationModelRun& run) const {
    SaveVector(obj, run, &quill::engine::Transform::localEulerAngles);
}

void AnimationModelData_Rotate::stopAndReset(AnimationModelRun& run) const {
    StopAndRestoreVector(run, &quill::engine::Transform::localEulerAngles);
}

void AnimationModelData_Rotate::Read(AnimationModelPresetReader& reader) {
    AnimationModelData::Read(reader);
    reader.Vector("rotation", rotation);
}
