/*
 * Registers the slot room's popup components with the registry of one world, so that their
 * templates can be built there. The registry is reached through the world passed in, so each world
 * needs its own call, made before the templates are loaded. A new popup needs both its include and
 * a line in this list.
 */
#include "slot_room/popups/register_slot_room_popups.h"

#include "platform/engine/world.h"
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
    // Named so that the bare `false` in the calls below explains itself; every popup here gets the
    // same value.
    constexpr bool kNotInBundles = false;
    quill::engine::ComponentRegistry& types = world.registry();
    // The type given is the popup component, not its data class; `UIPopupBonusGame`, for example,
    // names its data class through its `GenericUIPopup` base.
    types.Register<UIPopupWinEffect>(kNotInBundles);
    types.Register<UIPopupPayTable>(kNotInBundles);
    types.Register<UIPopupFreeSpin>(kNotInBundles);
    types.Register<UIPopupTop5Players>(kNotInBundles);
    types.Register<UIPopupThemeJackpot>(kNotInBundles);
    types.Register<UIPopupFreeSpinResult>(kNotInBundles);
    types.Register<UIPopupWeeklyJackpot>(kNotInBundles);
    types.Register<UIPopupTournamentReward>(kNotInBundles);
    types.Register<UIPopupBonusTitle>(kNotInBundles);
    types.Register<UIPopupBonusResult>(kNotInBundles);
    types.Register<UIPopupBonusGame>(kNotInBundles);
}

}  // namespace Quillamor::UIs
