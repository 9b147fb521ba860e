#include "slot_room/popups/register_slot_room_popups.h"

#include <array>

#include "core/framework/register_game_components.h"
#include "core/popups/plain_pictures.h"
#include "slot_room/popups/bonus_game_reward_players.h"
#include "slot_room/popups/event_ui_popup_bonus_game_claim_reward_btn.h"
#include "slot_room/popups/event_ui_popup_bonus_game_pick_reward_option_btn.h"
#include "slot_room/popups/event_ui_popup_pay_table_page_btns.h"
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

namespace {

// Until their art ships: the rank badges (gold, silver, bronze, the rest) and the pay table's
// symbol-kind icons (bonus, wild, scatter), the bonus game's boxes (closed, idle, pickup frames,
// picked, left open) and its clock faces, as the templates name them.
constexpr std::array<Quillamor::Mgrs::PlainPicture, 15> kResultPictures{{
    {"rank_badge_1", 0xFFF2C230},
    {"rank_badge_2", 0xFFC8CCD4},
    {"rank_badge_3", 0xFFCD7F32},
    {"rank_badge_4_100", 0xFF4A78C8},
    {"pay_table_kind_bonus", 0xFF1ABC9C},
    {"pay_table_kind_wild", 0xFFFFC828},
    {"pay_table_kind_scatter", 0xFFE67E22},
    {"bonus_box_closed", 0xFFB8432F},
    {"bonus_box_idle", 0xFFCC5A3A},
    {"bonus_box_pickup_1", 0xFFE0873A},
    {"bonus_box_pickup_2", 0xFFF0B040},
    {"bonus_box_picked", 0xFFF2C230},
    {"bonus_box_open", 0xFF6A5A7A},
    {"bonus_clock_normal", 0xFF2E86C1},
    {"bonus_clock_danger", 0xFFD63A2F},
}};

}  // namespace

void RegisterSlotRoomPopupComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupWinEffect, UIPopupWinEffect_AnimatingText, UIPopupPayTable, UIPopupPayTable_BigRectPrefab,
                           UIPopupPayTable_SmallRectPrefab, Quillamor::Events::EventUIPopupPayTable_NextPageBtn,
                           Quillamor::Events::EventUIPopupPayTable_PreviosPageBtn, UIPopupFreeSpin, UIPopupTop5Players,
                           UIPopupTop5Players_TopPlayer, UIPopupThemeJackpot, UIPopupFreeSpinResult, UIPopupWeeklyJackpot,
                           UIPopupTournamentReward, UIPopupBonusTitle, UIPopupBonusResult>(world);
    // A theme's bundle carries its bonus game: these take typed field values only (objects of the
    // game's own tree, sprites, colours, numbers).
    constexpr bool kInBundles = true;
    auto& registry = world.registry();
    registry.Register<UIPopupBonusGame>(kInBundles);
    registry.Register<UIPopupBonusGame_OptionBtnHandler>(kInBundles);
    registry.Register<UIPopupBonusGame_TimerHandler>(kInBundles);
    registry.Register<BonusGameMoveToRewardPlayer>(kInBundles);
    registry.Register<Quillamor::Events::EventUIPopupBonusGame_PickRewardOptionBtn>(kInBundles);
    registry.Register<Quillamor::Events::EventUIPopupBonusGame_ClaimRewardBtn>(kInBundles);
    Quillamor::Mgrs::AddPlainPictures(world, kResultPictures);
}

}  // namespace Quillamor::UIs
