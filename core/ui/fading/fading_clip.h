#pragma once

#include "platform/anim/state_behaviour.h"

namespace Quillamor::Events::UIFading {

// What the fade's clips animate: the fading image's alpha follows the state's normalized time,
// rising from 0 to 1 on the fade-out and falling from 1 to 0 on the fade-in.
class FadingClip : public quill::anim::StateBehaviour {
public:
    void OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int) override;
    void OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int) override;

protected:
    explicit FadingClip(bool darkens) : _darkens(darkens) {}

private:
    void Write(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info) const;
    bool _darkens;
};

class FadeOutClip final : public FadingClip {
    QUILL_BEHAVIOUR(FadeOutClip)
public:
    FadeOutClip() : FadingClip(true) {}
};

class FadeInClip final : public FadingClip {
    QUILL_BEHAVIOUR(FadeInClip)
public:
    FadeInClip() : FadingClip(false) {}
};

}  // namespace Quillamor::Events::UIFading
