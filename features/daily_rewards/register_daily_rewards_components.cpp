/*
 * Registers the component types of the daily-login and level-up popups with the given world, both
 * in one call.
 */
#include "features/daily_rewards/register_daily_rewards_components.h"

#include "features/daily_rewards/ui_popup_daily_login_claim.h"
#include "features/daily_rewards/ui_popup_level_up.h"
#include "features/register_game_components.h"

namespace Quillamor::UIs {

void RegisterDailyRewardComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupDailyLoginClaim, UIPopupLevelUp>(world);
}

}  // namespace Quillamor::UIs
