#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/ui/sprite.h"

namespace Quillamor::UIs {

// One look of the wheel: its music, ring, centre and spin-button pictures and its effect objects.
// Any of them may be unset.
struct WheelPopupResources {
    using Sprite = std::shared_ptr<quill::ui::Sprite>;

    std::shared_ptr<quill::audio::AudioClip> _BGM;
    Sprite img_ring_01;
    Sprite img_ring_02;
    Sprite img_center;
    Sprite img_spin_disable;
    Sprite img_spin_enable;
    quill::engine::ObjectRef bg_effect;
    quill::engine::ObjectRef afterSpinEffect;
    quill::engine::ObjectRef onEnterEffect;

    void Fields(quill::engine::FieldVisitor& v) {
        v("_BGM", _BGM);
        v("img_ring_01", img_ring_01);
        v("img_ring_02", img_ring_02);
        v("img_center", img_center);
        v("img_spin_disable", img_spin_disable);
        v("img_spin_enable", img_spin_enable);
        v("bg_effect", bg_effect);
        v("afterSpinEffect", afterSpinEffect);
        v("onEnterEffect", onEnterEffect);
    }
};

}  // namespace Quillamor::UIs
