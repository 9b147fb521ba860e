#include "app/popups/slot_room_rows.h"

#include <array>

#include "app/popups/open_popup.h"
#include "app/popups/player_store.h"
#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/ties/bonus_game_prefab_source.h"
#include "platform/data/try_parse.h"
#include "server/state/game_mgr.h"
#include "server/ties/slot_machine_state.h"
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

namespace Quillamor::App {

namespace {

using namespace Quillamor::Data::UIPopups;
using Quillamor::Mgrs::GameMgr;
using Quillamor::Mgrs::SFXClipType;
using Quillamor::Mgrs::PopUpUIType;
using Quillamor::UIs::UIPopupBase;
namespace SlotBet = Quillamor::API::CreateSlotBetReply;
using SlotResult = SlotBet::ResponseData;

Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler* SlotResults() { return GameMgr::Find(&GameMgr::_casinoRoomSlotBetHandler); }

// Hands out shared ownership, so a caller can keep the result alive through pointers into it. Null
// means either no handler or no stored result.
std::shared_ptr<SlotResult> CurrentSlotResult() {
    auto* results = SlotResults();
    return results != nullptr ? results->_curSlotGameInfo : nullptr;
}

// Without a handler this is a default `Decimal`, the same value `WinSoundFor` compares against.
quill::data::Decimal CurrentTotalWin() {
    auto* results = SlotResults();
    return results != nullptr ? results->GetCurTotalWinAmount() : quill::data::Decimal{};
}

// The win-effect level of the current result; 0 when it does not parse or there is none.
int32_t CurrentWinEffectIndex() {
    // The starting value matters when there is no result: the parse is then skipped and nothing
    // else sets the index.
    int32_t index = 0;
    if (auto result = CurrentSlotResult()) quill::data::TryParse(result->winEffect, index);
    return index;
}

UIPopupBase* OpenWinEffect(PopupRequest& request) {
    auto record = std::dynamic_pointer_cast<DataUIPopupWinEffect>(request.data);
    if (!record) {
        record = std::make_shared<DataUIPopupWinEffect>();
        record->_payAmount = CurrentTotalWin();
        record->_winEffectIndex = CurrentWinEffectIndex();
    }
    return OpenPopup<Quillamor::UIs::UIPopupWinEffect>(request, Prefabs(request)._popupUIWinEffectPrefab, PopupHolder::InGame,
                                            record);
}

UIPopupBase* OpenPayTable(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupPayTable>();
    if (auto* icons = GameMgr::Find(&GameMgr::_casinoIconsDetailHandler))
        record->_casinoIconsDetialInfo = icons->_casinoIconDetailInfo;
    return OpenPopup<Quillamor::UIs::UIPopupPayTable>(request, Prefabs(request)._popupUIPayTablePrefab, PopupHolder::System,
                                           record);
}

// The theme's template; without one the caller's flow goes on through its close callback.
UIPopupBase* OpenBonusGame(PopupRequest& request) {
    auto* theme = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IBonusGamePrefabSource>();
    std::shared_ptr<quill::engine::Template> prefab = theme != nullptr ? theme->UIBonusGamePrefab() : nullptr;
    if (!prefab) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "The prefab is null and supposedly will not call here");
        if (request.closePopupCB) request.closePopupCB();
        return nullptr;
    }
    auto record = std::make_shared<DataUIPopupBonusGame>();
    if (auto result = CurrentSlotResult(); result && result->bonus)
        record->_bonusData = std::shared_ptr<SlotBet::Bonus>(result, &*result->bonus);
    record->_totalWinAmount = CurrentTotalWin();
    return OpenPopup<Quillamor::UIs::UIPopupBonusGame>(request, prefab, PopupHolder::InGame, record);
}

UIPopupBase* OpenFreeSpin(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupFreeSpin>();
    return OpenPopup<Quillamor::UIs::UIPopupFreeSpin>(request, Prefabs(request)._popupUIFreeSpinPrefab, PopupHolder::InGame,
                                           record);
}

UIPopupBase* OpenTop5Players(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupTop5Players>();
    auto* rankings = Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerRankingHandler);
    if (rankings != nullptr && rankings->_playerRankingInfo) {
        const auto& ranking = rankings->_playerRankingInfo;
        record->_selfRanking = std::shared_ptr<DataUIPopupTop5Players::RankInfo>(ranking, &ranking->selfWeekRank);
        record->_top5PlayerRanking =
            std::shared_ptr<std::vector<DataUIPopupTop5Players::RankInfo>>(ranking, &ranking->top5Rank);
        record->_weekRankDate = ranking->weekRankDate;
    }
    return OpenPopup<Quillamor::UIs::UIPopupTop5Players>(request, Prefabs(request)._popupUITop5Players, PopupHolder::System,
                                              record);
}

// The caller's theme jackpot; without data the current result's; with data of another kind none.
std::shared_ptr<SlotBet::ThemeJackpot> ThemeJackpotOf(const std::shared_ptr<Quillamor::Data::DataNode>& data) {
    if (data) return std::dynamic_pointer_cast<SlotBet::ThemeJackpot>(data);
    auto result = CurrentSlotResult();
    return result ? std::shared_ptr<SlotBet::ThemeJackpot>(result, &result->themeJackpot) : nullptr;
}

UIPopupBase* OpenThemeJackpot(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupThemeJackpot>();
    record->_themeJackpot = ThemeJackpotOf(request.data);
    return OpenPopup<Quillamor::UIs::UIPopupThemeJackpot>(request, Prefabs(request)._popupUIThemeJackpot, PopupHolder::System,
                                               record, SFXClipType::WinLarge7secsClip);
}

UIPopupBase* OpenBonusTitle(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupBonusTitle>();
    return OpenPopup<Quillamor::UIs::UIPopupBonusTitle>(request, Prefabs(request)._popupUIBonusTitle, PopupHolder::InGame,
                                             record, SFXClipType::EnterBonusGameClip);
}

// The win sound only for an amount won.
std::optional<SFXClipType> WinSoundFor(const quill::data::Decimal& amount) {
    // The comparison is strict: an amount of 5 gives the clip, while 0 gives an empty optional.
    if (amount > quill::data::Decimal{}) return SFXClipType::NormalSlotWinClip;
    return std::nullopt;
}

UIPopupBase* OpenBonusReward(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupBonusResult>();
    auto* results = SlotResults();
    if (results != nullptr) record->_curTotalBonusReward = results->GetCurTotalBonusReward();
    return OpenPopup<Quillamor::UIs::UIPopupBonusResult>(request, Prefabs(request)._popupUIBonusResult, PopupHolder::InGame,
                                              record, WinSoundFor(record->_curTotalBonusReward));
}

UIPopupBase* OpenFreeSpinReward(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupFreeSpinResult>();
    if (auto* machine = Quillamor::Frameworks::Provided<Quillamor::Mgrs::ISlotMachineState>())
        record->_curTotalFreeSpinReward = machine->AccumulatedScatterAmount();
    return OpenPopup<Quillamor::UIs::UIPopupFreeSpinResult>(request, Prefabs(request)._popupUIFreeSpinResult,
                                                 PopupHolder::InGame, record,
                                                 WinSoundFor(record->_curTotalFreeSpinReward));
}

// The rewards come with the caller's record, which keeps its own close callback.
UIPopupBase* OpenWeeklyJackpotResult(PopupRequest& request) {
    auto record = std::dynamic_pointer_cast<DataUIPopupWeeklyJacpot>(request.data);
    if (!record) return nullptr;
    return OpenPopupWithOwnClose<Quillamor::UIs::UIPopupWeeklyJackpot>(request, Prefabs(request)._popUIWeeklyJackpotResult,
                                                            PopupHolder::System, record);
}

UIPopupBase* OpenTournamentReward(PopupRequest& request) {
    auto record = std::dynamic_pointer_cast<DataUIPopupTournamentReward>(request.data);
    if (!record) return nullptr;
    return OpenPopupWithOwnClose<Quillamor::UIs::UIPopupTournamentReward>(request, Prefabs(request)._popupTournamentReward,
                                                               PopupHolder::InGame, record);
}

// The array size is deduced from the entries, so a new popup needs just its function above and a
// line here. The factory stops at the first match, so a second entry for the same type would not
// be reached.
constexpr std::array kRows{
    PopupRowEntry{PopUpUIType::WinEffect, OpenWinEffect},
    PopupRowEntry{PopUpUIType::PayTable, OpenPayTable},
    PopupRowEntry{PopUpUIType::BonusMiniGame, OpenBonusGame},
    PopupRowEntry{PopUpUIType::FreeSpinPopUp, OpenFreeSpin},
    PopupRowEntry{PopUpUIType::Top5Players, OpenTop5Players},
    PopupRowEntry{PopUpUIType::ThemeJackpot, OpenThemeJackpot},
    PopupRowEntry{PopUpUIType::BonusTitle, OpenBonusTitle},
    PopupRowEntry{PopUpUIType::BonusReward, OpenBonusReward},
    PopupRowEntry{PopUpUIType::FreeSpinReward, OpenFreeSpinReward},
    PopupRowEntry{PopUpUIType::WeeklyJackpotResult, OpenWeeklyJackpotResult},
    PopupRowEntry{PopUpUIType::TournamentReward, OpenTournamentReward},
};

}  // namespace

// The view refers to a constant with static lifetime, so callers may keep it.
std::span<const PopupRowEntry> SlotRoomPopupRows() { return kRows; }

}  // namespace Quillamor::App
