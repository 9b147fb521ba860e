#include "features/daily_rewards/register_daily_rewards_components.h"

#include "core/framework/register_game_components.h"
#include "core/popups/plain_pictures.h"
#include "features/daily_rewards/event_ui_popup_level_up_colllect_btn.h"
#include "features/daily_rewards/level_up_info_box_machine.h"
#include "features/daily_rewards/ui_popup_daily_login_claim.h"
#include "features/daily_rewards/ui_popup_daily_login_claim_claim_btn.h"
#include "features/daily_rewards/ui_popup_daily_login_claim_daily_reward_img.h"
#include "features/daily_rewards/ui_popup_daily_login_claim_daily_reward_img_current_day_effect.h"
#include "features/daily_rewards/ui_popup_level_up.h"
#include "features/daily_rewards/ui_popup_level_up_info_box_prefab.h"
#include "features/daily_rewards/ui_popup_level_up_info_box_prefab_unlock_image.h"

namespace Quillamor::UIs {
namespace {

// No calendar art ships yet: the coin sizes, the wheel and the tile backgrounds go by colour.
constexpr Quillamor::Mgrs::PlainPicture kDailyRewardPictures[] = {
    {"daily_coin_1", 0xFFE8C040},       {"daily_coin_2", 0xFFF09A20},      {"daily_coin_3", 0xFFE05A20},
    {"daily_roulette", 0xFF40B0E0},     {"daily_bg_claimed", 0xFF3C3A48},  {"daily_bg_normal", 0xFF6A4CC0},
    {"daily_bg_not_available", 0xFF2A2E5C}, {"daily_tick", 0xFF3FC04D},    {"daily_glow", 0xFFFFE070},
    {"daily_rotate_glow", 0x80FFF0A0},  {"daily_tick_glow", 0x8060FF80},   {"daily_claim_btn", 0xFF3FA34D},
    {"level_up_box", 0xFF3A2E70},       {"level_up_collect_btn", 0xFF3FA34D}, {"level_up_casino_slot", 0xFF202040},
};

}  // namespace

void RegisterDailyRewardComponents(quill::engine::World& world) {
    using namespace Quillamor::Events;
    RegisterGameComponents<UIPopupDailyLoginClaim, UIPopupDailyLoginClaim_DailyRewardImg, UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect,
                           UIPopupDailyLoginClaim_ClaimBtn, UIPopupLevelUp, UIPopupLevelUp_InfoBoxPrefab,
                           UIPopupLevelUp_InfoBoxPrefab_UnlockImage, Event_UIPopupLevelUp_ColllectBtn>(world);
    Quillamor::Mgrs::AddPlainPictures(world, kDailyRewardPictures);
    AddLevelUpInfoBoxMachine(world);
}

}  // namespace Quillamor::UIs
