#pragma once

#include <string>

#include "lobby/effects/animation_model_data.h"

// A preset that tweens its object's UI graphic (image or label), looked up when it starts. On an
// object without one it starts nothing, and stopping it does nothing.
class AnimationModelData_Graphic : public AnimationModelData {
public:
    quill::tween::TweenHandle startTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                  quill::engine::Component* owner) const final;
    void stopAndReset(AnimationModelRun& run) const final;
    void setOrgin(quill::engine::GameObject* obj, AnimationModelRun& run) const final;

protected:
    using AnimationModelData::AnimationModelData;
    virtual quill::tween::Tween TweenGraphic(quill::ui::Graphic& graphic) const = 0;
    virtual void SaveValue(const quill::ui::Graphic& graphic, AnimationModelRun& run) const = 0;
    virtual void RestoreValue(quill::ui::Graphic& graphic, const AnimationModelRun& run) const = 0;
};

// Tints the graphic to `_color`; stopping puts red, green and blue back and leaves the alpha as
// the tween left it.
class AnimationModelData_Color : public AnimationModelData_Graphic {
public:
    explicit AnimationModelData_Color(std::string name) : AnimationModelData_Graphic(std::move(name), AnimationModelType::Color) {}

    quill::engine::Color color() const { return _color; }
    void Read(AnimationModelPresetReader& reader) override;

    quill::engine::Color _color;  // white unless set

protected:
    quill::tween::Tween TweenGraphic(quill::ui::Graphic& graphic) const override;
    void SaveValue(const quill::ui::Graphic& graphic, AnimationModelRun& run) const override;
    void RestoreValue(quill::ui::Graphic& graphic, const AnimationModelRun& run) const override;
};

// Fades the graphic's alpha to `alpha`; stopping puts the alpha back.
class AnimationModelData_Fade : public AnimationModelData_Graphic {
public:
    explicit AnimationModelData_Fade(std::string name) : AnimationModelData_Graphic(std::move(name), AnimationModelType::Fade) {}

    float Alpha() const { return alpha; }
    void Read(AnimationModelPresetReader& reader) override;

    float alpha = 0;

protected:
    quill::tween::Tween TweenGraphic(quill::ui::Graphic& graphic) const override;
    void SaveValue(const quill::ui::Graphic& graphic, AnimationModelRun& run) const override;
    void RestoreValue(quill::ui::Graphic& graphic, const AnimationModelRun& run) const override;
};
