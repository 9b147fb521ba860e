#pragma once

#include "platform/engine/component.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

// A filled bar with an optional tail image that rides on the fill's edge.
class UI_ProgressBar : public quill::engine::Component {
    QUILL_COMPONENT(UI_ProgressBar)
public:
    quill::engine::Ref<quill::ui::Image> img_amount;  // the filled image
    quill::engine::Ref<quill::ui::Image> img_tail;    // may be unset
    bool withAnimation = true;
    float fillDuration = 1.0f;  // seconds

    // Empty bar, tail at the start.
    void reset();
    // A value outside 0..1 (or not a number) is logged and changes nothing. A new value stops the
    // tweens of the one before.
    virtual void setProgress(float progress);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    float FillWidth() const;
    void SetTailX(float x);
    void KillTweens();

    quill::tween::TweenHandle _fillTween;
    quill::tween::TweenHandle _tailTween;
};
