#pragma once

#include "core/buttons/event_game_button.h"

namespace Quillamor::Events {

// A day tile's claim button: a click sounds the claim, not the ordinary click.
class UIPopupDailyLoginClaim_ClaimBtn : public EventGameButton {
    QUILL_COMPONENT(UIPopupDailyLoginClaim_ClaimBtn)
public:
    void OnClickButton() override;
    void PlayBtnOnClickSound() override;
};

}  // namespace Quillamor::Events
