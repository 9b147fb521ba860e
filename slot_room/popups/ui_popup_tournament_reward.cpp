#include "slot_room/popups/ui_popup_tournament_reward.h"

#include "slot_room/popups/room_popup_effects.h"

namespace Quillamor::UIs {

void UIPopupTournamentReward::redeemCoins() { StartRoutine(FlyThenClose()); }

quill::engine::Routine UIPopupTournamentReward::FlyThenClose() {
    const quill::data::Decimal amount = Data() ? Data()->EarnedAmount() : quill::data::Decimal{};
    RoomPopups::FlyCoins(amount);
    RoomPopups::FlyCoinsFrom(creator.Get(), amount);
    co_await quill::engine::WaitForSeconds{kFlightSeconds};
    CloseNow();
}

}  // namespace Quillamor::UIs
