#pragma once

#include "platform/anim/played_share_behaviour.h"

namespace Quillamor::UIs {

// What the top banner slot's "OnShow" clip animates: the slot fades in through its canvas group
// and grows from 90 % to its full size as the state plays.
class LobbyBannerShowClip final : public quill::anim::PlayedShareBehaviour {
    QUILL_BEHAVIOUR(LobbyBannerShowClip)
public:
    static constexpr float kStartScale = 0.9f;

protected:
    void Show(quill::anim::Animator& animator, float played) const override;
};

}  // namespace Quillamor::UIs
