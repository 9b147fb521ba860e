#include "lobby/effects/animation_model_data_graphic.h"

#include "lobby/effects/animation_model_preset_reader.h"
#include "platform/engine/game_object.h"
#include "platform/tween/ui_shortcuts.h"

quill::tween::TweenHandle AnimationModelData_Graphic::startTweenAnimation(quill::engine::GameObject* target, AnimationModelRun& run,
                                                                          quill::engine::Component*) const {
    if (target->GetComponent<quill::ui::Graphic>() == nullptr) return run.t;
    setOrgin(target, run);
    return Keep(run, TweenGraphic(*run.graphic.Get()));
}

void AnimationModelData_Graphic::setOrgin(quill::engine::GameObject* obj, AnimationModelRun& run) const {
    run.orginObj = obj;
    run.graphic = obj->GetComponent<quill::ui::Graphic>();
    if (const quill::ui::Graphic* graphic = run.graphic.Get()) SaveValue(*graphic, run);
}

void AnimationModelData_Graphic::stopAndReset(AnimationModelRun& run) const {
    StopAndRestore(run, [this, &run](quill::engine::GameObject&) {
        if (quill::ui::Graphic* graphic = run.graphic.Get()) RestoreValue(*graphic, run);
    });
}

// --- colour

quill::tween::Tween AnimationModelData_Color::TweenGraphic(quill::ui::Graphic& graphic) const {
    return quill::tween::ColorTo(&graphic, _color, duration);
}

void AnimationModelData_Color::SaveValue(const quill::ui::Graphic& graphic, AnimationModelRun& run) const {
    run.orginValue = graphic.color();
}

void AnimationModelData_Color::RestoreValue(quill::ui::Graphic& graphic, const AnimationModelRun& run) const {
    quill::engine::Color saved = std::get<quill::engine::Color>(run.orginValue);
    saved.a = graphic.alpha();
    graphic.SetColor(saved);
}

void AnimationModelData_Color::Read(AnimationModelPresetReader& reader) {
    AnimationModelData::Read(reader);
    reader.Colour("_color", _color);
}

// --- fade

quill::tween::Tween AnimationModelData_Fade::TweenGraphic(quill::ui::Graphic& graphic) const {
    return quill::tween::Fade(&graphic, alpha, duration);
}

void AnimationModelData_Fade::SaveValue(const quill::ui::Graphic& graphic, AnimationModelRun& run) const { run.orginValue = graphic.alpha(); }

void AnimationModelData_Fade::RestoreValue(quill::ui::Graphic& graphic, const AnimationModelRun& run) const {
    graphic.SetAlpha(std::get<float>(run.orginValue));
}

void AnimationModelData_Fade::Read(AnimationModelPresetReader& reader) {
    AnimationModelData::Read(reader);
    reader.Float("alpha", alpha);
}
