#pragma once

#include <string>

#include "lobby/effects/animation_model_data.h"

// Scales its object to the local scale `scale`.
class AnimationModelData_Scale : public AnimationModelData {
public:
    explicit AnimationModelData_Scale(std::string name) : AnimationModelData(std::move(name), AnimationModelType::Scale) {}

    quill::engine::Vec3 Scale() const { return scale; }

    quill::tween::TweenHandle startTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                  quill::engine::Component* owner) const override;
    void stopAndReset(AnimationModelRun& run) const override;
    void setOrgin(quill::engine::GameObject* obj, AnimationModelRun& run) const override;
    void Read(AnimationModelPresetReader& reader) override;

    quill::engine::Vec3 scale{1, 1, 1};
};
