#pragma once

#include <memory>

#include "core/ui/fading/event_fading_handler_base.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"

namespace Quillamor::Events::UIFading {

// Drives a fade on the animation state machine of its object (states "FadeIn" and "FadeOut",
// whose behaviours report the ends) over a full-screen image.
class EventFadingHandler final : public EventFadingHandlerBase {
    QUILL_COMPONENT(EventFadingHandler)
public:
    quill::engine::Ref<quill::anim::Animator> _animator;
    quill::engine::Ref<quill::ui::Image> _fadingImg;

    // Logs "<handler> Execute", takes the request, shows the image at the fade's start alpha (its
    // colour kept) and plays the fade's state from its start at the fade's speed.
    void Execute(std::shared_ptr<Quillamor::Data::UIs::DataUIFading> data) override;
    // Hides the image.
    void CleanUp() { ShowFadingImage(false); }
    void ShowFadingImage(bool shown);
    // What the fade's clips do to the image.
    void SetFadingAlpha(float alpha);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events::UIFading
