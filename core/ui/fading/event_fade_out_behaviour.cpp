#include "core/ui/fading/event_fade_out_behaviour.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/ui/fading/event_fading_handler.h"
#include "core/ui/fading/fading_controller.h"
#include "platform/anim/animator.h"
#include "platform/engine/world.h"

namespace Quillamor::Events::UIFading {

using Quillamor::Data::UIs::DataUIFading;

void EventFadeOutBehaviour::OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo&, int) {
    _fadingHandler = animator.GetComponent<EventFadingHandler>();
    // Without a handler or a request this becomes a plain fade-out with no delay.
    const DataUIFading* data = _fadingHandler ? _fadingHandler->Data().get() : nullptr;
    _isFadeOutNIn = data != nullptr && data->_fadingType == DataUIFading::UIFadingType::FadeOutNIn;
    _endCoolingOffTime = data != nullptr ? data->_delayFadeOut : 0;
    animator.SetBool(kIsFadeOutNIn, _isFadeOutNIn);
    if (_fadingHandler) _fadingHandler->ShowFadingImage(true);
}

void EventFadeOutBehaviour::OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info,
                                          int layer) {
    if (!_isFadeOutNIn) return;
    if (info.normalizedTime < static_cast<float>(animator.GetCurrentAnimatorClipInfoCount(layer))) return;
    // Only frames after the full clip count: a delay of 0.5 at 0.25 per frame takes two updates, a
    // delay of 0 just one.
    _endCoolingOffTime -= animator.world().clock().deltaTime;
    if (_endCoolingOffTime <= 0) animator.SetBool(kIsReadyToFadeIn, true);
}

void EventFadeOutBehaviour::OnStateExit(quill::anim::Animator&, const quill::anim::AnimatorStateInfo&, int) {
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, std::string(TypeName()) + " OnStateExit");
    if (EventFadingHandler* handler = _fadingHandler.Get()) handler->OnFadeOutEnd();
}

}  // namespace Quillamor::Events::UIFading
