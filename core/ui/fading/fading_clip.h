#pragma once

#include "platform/anim/played_share_behaviour.h"

namespace Quillamor::Events::UIFading {

// What the fade's clips animate: the fading image's alpha follows the state's normalized time,
// rising from 0 to 1 on the fade-out and falling from 1 to 0 on the fade-in.
class FadingClip : public quill::anim::PlayedShareBehaviour {
protected:
    explicit FadingClip(bool darkens) : _darkens(darkens) {}
    void Show(quill::anim::Animator& animator, float played) const override;

private:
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
