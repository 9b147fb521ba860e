/*
 * Writes the fading image's alpha from the state's progress, on entry as well as on each update,
 * so the image has its start alpha at once.
 */
#include "core/ui/fading/fading_clip.h"

#include <algorithm>

#include "core/ui/fading/event_fading_handler.h"
#include "platform/anim/animator.h"

namespace Quillamor::Events::UIFading {

void FadingClip::OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int) {
    Write(animator, info);
}

void FadingClip::OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int) {
    Write(animator, info);
}

void FadingClip::Write(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info) const {
    auto* handler = animator.GetComponent<EventFadingHandler>();
    if (!handler) return;
    // Time can run past 1; unclamped, 1.25 would give a fade-in an alpha of -0.25.
    float played = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    // At 0.25 played, a fade-out writes 0.25 and a fade-in 0.75.
    handler->SetFadingAlpha(_darkens ? played : 1 - played);
}

}  // namespace Quillamor::Events::UIFading
