#include "slot_room/popups/event_ui_popup_bonus_game_claim_reward_btn.h"

#include "slot_room/popups/ui_popup_bonus_game.h"

namespace Quillamor::Events {

void EventUIPopupBonusGame_ClaimRewardBtn::Init(Quillamor::UIs::UIPopupBonusGame* bonusGameUI) { _bonusGameUI = bonusGameUI; }

void EventUIPopupBonusGame_ClaimRewardBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_bonusGameUI", _bonusGameUI);
}

void EventUIPopupBonusGame_ClaimRewardBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_bonusGameUI) _bonusGameUI->ClaimRewardFlow();
}

}  // namespace Quillamor::Events
