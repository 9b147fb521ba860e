#include "core/ui/fading/fading_clip.h"

#include "core/ui/fading/event_fading_handler.h"
#include "platform/anim/animator.h"

namespace Quillamor::Events::UIFading {

void FadingClip::Show(quill::anim::Animator& animator, float played) const {
    if (auto* handler = animator.GetComponent<EventFadingHandler>()) handler->SetFadingAlpha(_darkens ? played : 1 - played);
}

}  // namespace Quillamor::Events::UIFading
