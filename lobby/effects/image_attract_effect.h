#pragma once

#include "core/ties/attention_effect.h"
#include "platform/engine/handles.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

// The glow of a button that can be clicked: switched on, `effectImage` shows and pulses between
// transparent and opaque, one way every `duration` seconds; switched off, it only hides.
class ImageAttractEffect : public Quillamor::Events::AttentionEffect {
    QUILL_COMPONENT(ImageAttractEffect)
public:
    quill::engine::Ref<quill::ui::Image> effectImage;
    float duration = 0.5f;

    void triggerEffect(bool isOn) override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::tween::TweenHandle _pulse;  // one pulse at a time, whatever the switching
};
