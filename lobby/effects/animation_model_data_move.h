#pragma once

#include <string>

#include "lobby/effects/animation_model_data.h"

// A preset that may draw its end and length at random on each start (`isRandom`), between the
// preset's values times `ramdomRang` and the values themselves; with `isRandomLopp` it plays two
// loops and then draws again.
class AnimationModelData_Random : public AnimationModelData {
public:
    quill::tween::TweenHandle startTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                  quill::engine::Component* owner) const final;
    virtual quill::tween::TweenHandle implementRandomAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                               quill::engine::Component* owner) const = 0;
    virtual quill::tween::TweenHandle normalTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run) const = 0;
    void Read(AnimationModelPresetReader& reader) override;

    bool isRandom = false;
    float ramdomRang = 1;
    bool isRandomLopp = false;

protected:
    using AnimationModelData::AnimationModelData;
};

// Moves its object to the local position `position`, or to a point drawn around it.
class AnimationModelData_Move : public AnimationModelData_Random {
public:
    explicit AnimationModelData_Move(std::string name) : AnimationModelData_Random(std::move(name), AnimationModelType::Move) {}

    quill::engine::Vec3 Position() const { return position; }

    quill::tween::TweenHandle implementRandomAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                       quill::engine::Component* owner) const override;
    quill::tween::TweenHandle normalTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run) const override;
    // Draws x, y and the length from the world's random source and starts the tween; with
    // `isRandomLopp`, after two loops it runs again (while `owner` lives) with new draws.
    quill::tween::TweenHandle randomsetting(quill::engine::GameObject* target, AnimationModelRun& run, quill::engine::Component* owner) const;
    void stopAndReset(AnimationModelRun& run) const override;
    void setOrgin(quill::engine::GameObject* obj, AnimationModelRun& run) const override;
    void Read(AnimationModelPresetReader& reader) override;

    quill::engine::Vec3 position;
};
