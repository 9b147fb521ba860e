#pragma once

#include <algorithm>

#include "platform/anim/state_behaviour.h"

namespace quill::anim {

// A behaviour that shows what a state's clip animates as the share of one pass played so far
// (the normalized time kept within 0 to 1), written when the state is entered and on each step.
class PlayedShareBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) override { Show(animator, Played(info)); }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) override { Show(animator, Played(info)); }

protected:
    virtual void Show(Animator& animator, float played) const = 0;

private:
    static float Played(const AnimatorStateInfo& info) { return std::clamp(info.normalizedTime, 0.0f, 1.0f); }
};

}  // namespace quill::anim
