#include "core/ui/fading/event_fade_in_behaviour.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/ui/fading/event_fading_handler.h"
#include "platform/anim/animator.h"

namespace Quillamor::Events::UIFading {

void EventFadeInBehaviour::OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo&, int) {
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, std::string(TypeName()) + " OnStateEnter");
    _isTriggeredUpdateCB = false;
    _isTriggeredEndCB = false;
    _fadingHandler = animator.GetComponent<EventFadingHandler>();
    // A fade-in asked for while the last one was closing: that one's exit has just hidden the image.
    if (EventFadingHandler* handler = _fadingHandler.Get()) handler->ShowFadingImage(true);
}

void EventFadeInBehaviour::OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info,
                                         int layer) {
    if (_isTriggeredUpdateCB) return;
    // Normalized time grows by 1 per pass of a clip, so one clip on the layer gives a threshold of
    // 0.95 and two give 1.9.
    if (info.normalizedTime < kEndAt * static_cast<float>(animator.GetCurrentAnimatorClipInfoCount(layer))) return;
    // Set before the report, because the request's callback may start another fade, whose entry
    // clears this flag again.
    _isTriggeredUpdateCB = true;
    if (EventFadingHandler* handler = _fadingHandler.Get()) handler->OnFadeInEnd();
}

void EventFadeInBehaviour::OnStateExit(quill::anim::Animator&, const quill::anim::AnimatorStateInfo&, int) {
    if (_isTriggeredEndCB) return;
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, std::string(TypeName()) + " OnStateExit");
    if (EventFadingHandler* handler = _fadingHandler.Get()) handler->CleanUp();
    _isTriggeredEndCB = true;
}

}  // namespace Quillamor::Events::UIFading
