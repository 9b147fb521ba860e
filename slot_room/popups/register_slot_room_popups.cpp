#include "slot_room/popups/register_slot_room_popups.h"

#include "core/framework/register_game_components.h"
#include "slot_room/popups/ui_popup_bonus_game.h"
#include "slot_room/popups/ui_popup_bonus_result.h"
#include "slot_room/popups/ui_popup_bonus_title.h"
#include "slot_room/popups/ui_popup_free_spin.h"
#include "slot_room/popups/ui_popup_free_spin_result.h"
#include "slot_room/popups/ui_popup_pay_table.h"
#include "slot_room/popups/ui_popup_theme_jackpot.h"
#include "slot_room/popups/ui_popup_top5_players.h"
#include "slot_room/popups/ui_popup_tournament_reward.h"
#include "slot_room/popups/ui_popup_weekly_jackpot.h"
#include "slot_room/popups/ui_popup_win_effect.h"

namespace Quillamor::UIs {

void RegisterSlotRoomPopupComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupWinEffect, UIPopupPayTable, UIPopupFreeSpin, UIPopupTop5Players, UIPopupThemeJackpot,
                           UIPopupFreeSpinResult, UIPopupWeeklyJackpot, UIPopupTournamentReward, UIPopupBonusTitle,
                           UIPopupBonusResult, UIPopupBonusGame>(world);
}

}  // namespace Quillamor::UIs
