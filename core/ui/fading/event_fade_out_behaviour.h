#pragma once

#include "platform/anim/state_behaviour.h"
#include "platform/engine/handles.h"

namespace Quillamor::Events::UIFading {

class EventFadingHandler;

// On the state "FadeOut". For a fade-out-and-in it waits, once the clip has played through, the
// request's delay and then lets the machine go on to "FadeIn"; leaving the state reports the
// fade-out's end.
class EventFadeOutBehaviour final : public quill::anim::StateBehaviour {
    QUILL_BEHAVIOUR(EventFadeOutBehaviour)
public:
    void OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) override;

private:
    quill::engine::Ref<EventFadingHandler> _fadingHandler;
    bool _isFadeOutNIn = false;
    float _endCoolingOffTime = 0;
};

}  // namespace Quillamor::Events::UIFading
