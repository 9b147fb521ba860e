#pragma once

#include "platform/anim/state_behaviour.h"
#include "platform/engine/handles.h"

namespace Quillamor::Events::UIFading {

class EventFadingHandler;

// On the state "FadeIn". Reports the fade-in's end once 95% of the clip has played, so the next
// step of a flow starts while the image is nearly clear, and hides the image on leaving the state.
class EventFadeInBehaviour final : public quill::anim::StateBehaviour {
    QUILL_BEHAVIOUR(EventFadeInBehaviour)
public:
    static constexpr float kEndAt = 0.95f;

    void OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) override;

private:
    quill::engine::Ref<EventFadingHandler> _fadingHandler;
    bool _isTriggeredUpdateCB = false;
    bool _isTriggeredEndCB = false;
};

}  // namespace Quillamor::Events::UIFading
