#include "slot_room/popups/register_slot_room_popups.h"

#include <array>

#include "core/framework/register_game_components.h"
#include "core/popups/plain_pictures.h"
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
// symbol-kind icons (bonus, wild, scatter) as the templates name them.
constexpr std::array<Quillamor::Mgrs::PlainPicture, 7> kResultPictures{{
    {"rank_badge_1", 0xFFF2C230},
    {"rank_badge_2", 0xFFC8CCD4},
    {"rank_badge_3", 0xFFCD7F32},
    {"rank_badge_4_100", 0xFF4A78C8},
    {"pay_table_kind_bonus", 0xFF1ABC9C},
    {"pay_table_kind_wild", 0xFFFFC828},
    {"pay_table_kind_scatter", 0xFFE67E22},
}};

}  // namespace

void RegisterSlotRoomPopupComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupWinEffect, UIPopupWinEffect_AnimatingText, UIPopupPayTable, UIPopupPayTable_BigRectPrefab,
                           UIPopupPayTable_SmallRectPrefab, Quillamor::Events::EventUIPopupPayTable_NextPageBtn,
                           Quillamor::Events::EventUIPopupPayTable_PreviosPageBtn, UIPopupFreeSpin, UIPopupTop5Players,
                           UIPopupTop5Players_TopPlayer, UIPopupThemeJackpot, UIPopupFreeSpinResult, UIPopupWeeklyJackpot,
                           UIPopupTournamentReward, UIPopupBonusTitle, UIPopupBonusResult, UIPopupBonusGame>(world);
    Quillamor::Mgrs::AddPlainPictures(world, kResultPictures);
}

}  // namespace Quillamor::UIs
