#pragma once

#include "platform/anim/state_behaviour.h"

namespace Quillamor::UIs {

// What the lobby arrows' "OnEnter" and "OnExit" states show: the arrow's canvas group fading in
// or out over the state's pass.
class ScrollBorderFade : public quill::anim::StateBehaviour {
    QUILL_BEHAVIOUR(ScrollBorderFade)
public:
    void OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& state, int) override { Show(animator, state); }
    void OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& state, int) override { Show(animator, state); }

private:
    static void Show(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& state);
};

}  // namespace Quillamor::UIs
