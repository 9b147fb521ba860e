#include <memory>
#include <string>

#include "core/debug/game_log.h"
#include "server/records/create_slot_bet_reply.h"
#include "server/state/parsed_or_zero.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/bet/slot_mgr_slot_interaction_handler.h"
#include "slot_room/machine/machine_parts.h"
#include "slot_room/machine/machine_requests.h"
#include "slot_room/machine/machine_surroundings.h"
#include "slot_room/machine/slot_machine_mgr_spin_handler.h"
#include "slot_room/popups/data_ui_popup_win_effect.h"

// The post-stop sequence of a manual spin or free spin, and its auto-spin variant.

namespace {

namespace Machine = Quillamor::Mgrs::Machine;
using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::ParsedOrZero;
using Quillamor::Mgrs::PopUpUIType;
using quill::data::Decimal;
using quill::engine::Callback;
using quill::engine::WaitForSeconds;
using Type = SlotMachine_Slot::SlotType;

constexpr float kWinCount = 2.0f;
constexpr float kWinShow = 2.4f;
constexpr float kFeatureSymbols = 2.0f;
constexpr float kBonusTitle = 1.5f;
constexpr float kAutoSpinBonusHold = 2.0f;
constexpr float kAwardEffectsDelay = 0.5f;
constexpr float kAwardEffects = 1.0f;
constexpr float kFreeSpinAfterWin = 1.5f;
constexpr float kLevelUpShow = 1.0f;
constexpr float kFreeSpinDelay = 0.6f;
constexpr float kRewardShort = 3.0f;
constexpr float kRewardLong = 6.0f;
// The free-spin total over the awarding bet from which each win-effect level starts.
constexpr int32_t kRewardLevel1 = 2;
constexpr int32_t kRewardLevel2 = 5;
constexpr int32_t kRewardLevel3 = 10;

const Quillamor::API::CreateSlotBetReply::ResponseData& Result() {
    static const Quillamor::API::CreateSlotBetReply::ResponseData none;
    const auto& result = Machine::Results()._curSlotGameInfo;
    return result != nullptr ? *result : none;
}

int32_t RewardLevel(const Decimal& times) {
    if (times >= kRewardLevel3) return 3;
    if (times >= kRewardLevel2) return 2;
    return times >= kRewardLevel1 ? 1 : 0;
}

// The normal symbols of the jackpot's symbol; "-1" names none, and then symbol 1 stands for it.
void LightJackpotSymbols(std::string iconId) {
    if (iconId == "-1") iconId = "1";
    for (SlotMachine_Slot* slot : Machine::Reels().GetSlotsByType(Type::Normal))
        if (slot->slotID == iconId) slot->setSymbolFx(SlotMachine_Slot::FxType::Jackpot, true);
}

// The bonus game's hand-off opens the result's win effect itself and marks it shown; the mark
// holds for the one run that follows.
bool TakeWinEffectShown() {
    auto* room = Quillamor::Mgrs::SlotMgr::Interaction();
    if (room == nullptr || !room->isShowedWinEffect) return false;
    room->isShowedWinEffect = false;
    return true;
}

}  // namespace

quill::engine::Routine SlotMachineMgr_SpinHandler::HandlingAfterStopCoroutine() {
    const Decimal win = Machine::Results().GetCurTotalWinAmount();
    co_await PresentWin(win);
    if (Machine::Bonus()._isBonus) {
        co_await PlayBonusGame();
    } else if (Machine::Results()._hasThemeJackpot) {
        co_await PlayThemeJackpot();
    } else {
        co_await AwardFreeSpins();
        co_await NextFreeSpinOrFinish(win);
    }
}

// A result's win shows once: a bonus game or a theme jackpot shows it in the run that follows its
// popup, when the bonus reward is in the total.
quill::engine::Routine SlotMachineMgr_SpinHandler::PresentWin(Decimal win) {
    const bool winEffectShown = TakeWinEffectShown();
    if (win > Decimal() && !Machine::Bonus()._isBonus && IsAutoSpinVariant())
        Machine::PlaySound(Quillamor::Mgrs::SFXClipType::NormalSlotWinCoinCountClip);
    if (win <= Decimal() || Machine::Bonus()._isBonus || Machine::Results()._hasThemeJackpot) co_return;
    SlotMachineMgr& mgr = Machine::Mgr();
    if (mgr.GetIsScatterEffect()) {
        mgr.addToScatterWinAmount();
        Machine::RefreshBottomBar();
        co_await WaitForSeconds{kWinCount + kWinShow};
    } else if (ParsedOrZero<int32_t>(Result().winEffect) >= 1) {
        if (!winEffectShown) Machine::OpenPopup(PopUpUIType::WinEffect);
        Machine::RefreshBottomBar();
        co_await WaitForSeconds{kWinCount};
        Machine::RefreshTopBar();
        co_await WaitForSeconds{kWinShow};
    } else {
        Machine::RefreshTopBar();
        Machine::RefreshBottomBar();
        co_await WaitForSeconds{kWinShow};
    }
}

quill::engine::Routine SlotMachineMgr_SpinHandler::PlayBonusGame() {
    SlotMachineMgr_BonusHandler& bonus = Machine::Bonus();
    bonus.SetAnimation(Machine::Reels().GetSlotsByType(Type::Bonus));
    co_await WaitForSeconds{kFeatureSymbols};
    bonus._isBonus = false;
    Machine::OpenPopup(PopUpUIType::BonusTitle);
    co_await WaitForSeconds{kBonusTitle};
    Machine::OpenPopup(PopUpUIType::BonusMiniGame,
                       Callback<>::Method(this, &SlotMachineMgr_SpinHandler::ContinueToHandlingAferStopCoroutine));
    if (IsAutoSpinVariant()) co_await WaitForSeconds{kAutoSpinBonusHold};
}

quill::engine::Routine SlotMachineMgr_SpinHandler::PlayThemeJackpot() {
    Machine::Results()._hasThemeJackpot = false;
    Machine::OpenPopup(PopUpUIType::ThemeJackpot,
                       Callback<>::Method(this, &SlotMachineMgr_SpinHandler::ContinueToHandlingAferStopCoroutine));
    LightJackpotSymbols(Result().themeJackpot.icon_id);
    co_await WaitForSeconds{kFeatureSymbols};
}

// An award during a series adds its spins to those left and keeps the series total, so the
// reward counts every win of the series.
quill::engine::Routine SlotMachineMgr_SpinHandler::AwardFreeSpins() {
    _continueSpin = true;
    if (!Machine::Results().HasFreeSpinInCurBet()) co_return;
    SlotMachineMgr_ScatterHandler& scatter = Machine::Scatter();
    Machine::PlaySound(Quillamor::Mgrs::SFXClipType::ScatterWinClip);
    scatter.SetAnimation(Machine::Reels().GetSlotsByType(Type::Scatter));
    co_await WaitForSeconds{kFeatureSymbols};
    _continueSpin = false;
    Machine::OpenPopup(PopUpUIType::FreeSpinPopUp, Callback<>::Method(this, &SlotMachineMgr_SpinHandler::OnFreeSpinPopupClosed));
    const Decimal awardBet = ParsedOrZero<Decimal>(Result().betAmount);
    if (!IsAutoSpinVariant() || awardBet > Decimal()) Machine::Mgr().currentScatterBetAmt = awardBet;
    co_await WaitForSeconds{kAwardEffectsDelay};
    Machine::ToggleFreeSpinEffect(true);
    co_await WaitForSeconds{kAwardEffects};
    scatter.IncreaseScatterCount();
    scatter.RemoveRequiredUpdateImages();
    if (IsAutoSpinVariant()) co_return;
    if (!scatter._isFreeSpin) Machine::Mgr().ResetScatterWinAmount();
    Machine::RefreshTopBar();
}

quill::engine::Routine SlotMachineMgr_SpinHandler::NextFreeSpinOrFinish(Decimal win) {
    SlotMachineMgr_ScatterHandler& scatter = Machine::Scatter();
    if (scatter._scattersLeft < 1) {
        if (scatter._isFreeSpin) co_await ShowFreeSpinReward();
        Finish();
        co_return;
    }
    if (win > Decimal()) co_await WaitForSeconds{kFreeSpinAfterWin};
    scatter._isFreeSpin = true;
    if (Machine::HasLevelUpGifts()) {
        Machine::OpenPopup(PopUpUIType::LevelUp);
        Machine::RefreshLevelText();
        co_await WaitForSeconds{kLevelUpShow};
    }
    co_await WaitForSeconds{kFreeSpinDelay};
    _isProcessSpinning = false;
    co_await StartNextFreeSpin();
}

// The spin waits for the announcement to close and then while any popup shows (a level-up, a big
// win), so the free spin never plays under a popup.
quill::engine::Routine SlotMachineMgr_SpinHandler::StartNextFreeSpin() {
    co_await quill::engine::WaitUntil{[this] { return _continueSpin; }};
    co_await quill::engine::WaitWhile{[] { return Machine::AnyPopupOpen(); }};
    if (!Machine::PlaceSpinBet(true, Callback<>::Method(this, &SlotMachineMgr_SpinHandler::OnBetCancelled))) {
        Machine::Scatter()._scattersLeft = 0;
        Finish();
        co_return;
    }
    Spin();
    --Machine::Scatter()._scattersLeft;
}

quill::engine::Routine SlotMachineMgr_SpinHandler::ShowFreeSpinReward() {
    const SlotMachineMgr& mgr = Machine::Mgr();
    _rewardTotal = mgr._accumulatedScatterAmt;
    _rewardTimes = mgr.currentScatterBetAmt > Decimal() ? Decimal::Divide(_rewardTotal, mgr.currentScatterBetAmt).value_or(Decimal(1))
                                                        : Decimal(1);
    Machine::OpenPopup(PopUpUIType::FreeSpinReward, Callback<>::Method(this, &SlotMachineMgr_SpinHandler::OnFreeSpinRewardClosed));
    co_await WaitForSeconds{_rewardTimes >= kRewardLevel1 ? kRewardLong : kRewardShort};
}

void SlotMachineMgr_SpinHandler::OnFreeSpinRewardClosed() {
    Quillamor::Mgrs::GameLog(DebugMsgCategory::UI, "Win Effect: Try to create win effect");
    const int32_t level = RewardLevel(_rewardTimes);
    if (level < 1) return;
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupWinEffect>();
    record->_payAmount = _rewardTotal;
    record->_winEffectIndex = level;
    Machine::OpenPopup(PopUpUIType::WinEffect, {}, record);
}

void SlotMachineMgr_SpinHandler::Finish() {
    ReleaseMachine();
    if (!Machine::HasLevelUpGifts()) return;
    Machine::OpenPopup(PopUpUIType::LevelUp);
    Machine::RefreshLevelText();
}
