#pragma once

#include <string>

#include "lobby/effects/animation_model_data.h"

// Turns its object to the local Euler angles `rotation`, the shortest way.
class AnimationModelData_Rotate : public AnimationModelData {
public:
    explicit AnimationModelData_Rotate(std::string name) : AnimationModelData(std::move(name), AnimationModelType::Rotation) {}

    quill::engine::Vec3 Rotation() const { return rotation; }

    quill::tween::TweenHandle startTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                  quill::engine::Component* owner) const override;
    void stopAndReset(AnimationModelRun& run) const override;
    void setOrgin(quill::engine::GameObject* obj, AnimationModelRun& run) const override;
    void Read(AnimationModelPresetReader& reader) override;

    quill::engine::Vec3 rotation;
};
