#include <cmath>
#include <string>

#include "core/audio/audio_mgr.h"
#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "features/wheel/event_ui_popup_wheel_spin_btn.h"
#include "features/wheel/task_uc_wheel_start_spin.h"
#include "features/wheel/ui_popup_wheel.h"
#include "features/wheel/wheel_log.h"
#include "features/wheel/wheel_prizes.h"
#include "features/wheel/wheel_view.h"
#include "platform/data/text.h"
#include "platform/data/try_parse.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"
#include "server/state/player_mgr.h"

// The turn: choosing the segment the server named, turning the wheel to it and showing the prize.
namespace Quillamor::UIs {
namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;

constexpr int kFewestTurns = 5;
constexpr int kMostTurns = 9;
constexpr float kTurnSeconds = 5.8f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeDegrees = 5;
constexpr float kAutoClaimSeconds = 3;

void PlaySFX(Quillamor::Mgrs::SFXClipType clip) {
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    if (audio != nullptr && audio->_sfxHandler) audio->_sfxHandler->PlaySFX(clip);
}

void NoSegment(const std::string& sortKey) {
    Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameSystem, "[Wheel] sortKey \"" + sortKey + "\" names no segment of the wheel");
}

// The coins a redeem result grants.
quill::data::Decimal ChipsOf(const Quillamor::API::RedeemReply::RedeemResult& result) {
    quill::data::Decimal chips;
    for (const auto& asset : result.playerGiftAsset) {
        quill::data::Decimal amount;
        if (!quill::data::TryParse(asset.amount, amount)) continue;
        if (quill::data::EqualsIgnoreCase(asset.type, "chip")) chips = quill::data::Decimal::Add(chips, amount).value_or(chips);
    }
    return chips;
}

}  // namespace

void UIPopupWheel::spinClicked() {
    switch (_mode) {
        case Mode::Free:
            if (!PickFreeSpin()) return;
            break;
        case Mode::Paid:
            if (!PickPaidSpin()) return;
            break;
        case Mode::Event:
        case Mode::ProgressBarResult:
            return PickOwnSpin();
    }
    QueueStartSpin();
}

bool UIPopupWheel::PickFreeSpin() {
    const auto* spin = FirstFreeSpin();
    if (_stage != Stage::WaitingSpin || spin == nullptr) return false;
    const int index = WheelSegmentIndex(spin->sortKey);
    if (index < 0) {
        NoSegment(spin->sortKey);
        return false;
    }
    _currentPickedIndex = index;
    changeStage(Stage::WaitingRoll);
    if (_uiWheel._wheelSpinBtn) _uiWheel._wheelSpinBtn->CountDownOneSpin();
    return true;
}

// Takes the gift the last double-up purchase brought; without one the wheel waits for a spin again.
bool UIPopupWheel::PickPaidSpin() {
    auto* results = Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerRedeemGiftResultHandler);
    if (_stage == Stage::WaitingClaim || results == nullptr) return false;
    const auto result = std::move(results->wheelRedeemResult);
    results->wheelRedeemResult = nullptr;
    GameLog(DebugMsgCategory::GameSystem, "Start spinClicked (paid)");
    if (!result) {
        changeStage(Stage::WaitingSpin);
        return false;
    }
    _paidPrize = ChipsOf(*result);
    const int index = WheelSegmentIndex(result->sortKey);
    if (index < 0) {
        NoSegment(result->sortKey);
        WaitForClaim({});
        return false;
    }
    _currentPickedIndex = index;
    changeStage(Stage::WaitingRoll);
    return true;
}

void UIPopupWheel::PickOwnSpin() {
    if (_stage != Stage::WaitingSpin) return;
    const std::string sortKey = OwnSpinSortKey();
    GameLog(DebugMsgCategory::GameSystem, "Start spin[" + sortKey + "] with mode: " + std::string(WheelModeName(_mode)));
    const int index = WheelSegmentIndex(sortKey);
    if (index < 0) {
        NoSegment(sortKey);
        return WaitForClaim({});
    }
    _currentPickedIndex = index;
    StartBorderAnimation({});
}

void UIPopupWheel::QueueStartSpin() {
    auto* taskMgr = Quillamor::Task::TaskMgr::instance();
    if (taskMgr == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem, "[Wheel] No TaskMgr to turn the wheel");
        return changeStage(Stage::WaitingSpin);
    }
    auto* start = TaskUC_WheelStartSpin::CreateSequentialTask("Wheel Start Spin");
    start->_wheelPopupUI = this;
    auto* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("On Click UIPopupWheelSpinBtn");
    queue->AddtoQueue(start, {}, -1);
    taskMgr->CreateSequentialTask(queue);
}

void UIPopupWheel::StartBorderAnimation(CB callback) {
    GameLog(DebugMsgCategory::GameSystem, "Start StartBorderAnimation");
    changeStage(Stage::WaitingRoll);
    ClearNUpdateUIBeforeRotate();
    RotateCenterBg(std::move(callback));
}

void UIPopupWheel::ClearNUpdateUIBeforeRotate() {
    if (_mode == Mode::Free && _freeSpinCountTxt) _freeSpinCountTxt->SetCountingText(std::to_string(--_freeSpins), false, "");
    if (_uiInfoBox._totalClaimTxt) _uiInfoBox._totalClaimTxt->SetText("0");
}

// The turn starts from where the last one stopped, taken within one turn, so that it always goes
// forward by whole turns to the segment, whatever angle the last turn left behind.
void UIPopupWheel::RotateCenterBg(CB callback) {
    GameLog(DebugMsgCategory::GameSystem, "Start wheel rotate");
    auto& random = world().random();
    const float segment = 360.0f / static_cast<float>(numOfItems > 0 ? numOfItems : kWheelSegments);
    const int turns = random.Range(kFewestTurns, kMostTurns + 1);
    const float offset = random.Range(0.01f - segment / 2, segment / 2);
    ShowObject(_uiWheel.getPtImg, false);
    const float target = offset + segment * static_cast<float>(_currentPickedIndex) + 360.0f * static_cast<float>(turns);
    const auto stopped = quill::engine::Callback<>::Bound(this, [this, callback] { OnWheelStopped(callback); });
    if (!_uiWheel._centerBgForRotation) return stopped();
    quill::engine::GameObject* centre = _uiWheel._centerBgForRotation->gameObject();
    centre->transform().localEulerAngles.z = std::fmod(centre->transform().localEulerAngles.z, 360.0f);
    using quill::tween::Ease;
    using quill::tween::RotateMode;
    quill::tween::NewSequence()
        .Append(quill::tween::LocalRotate(centre, {0, 0, target}, kTurnSeconds, RotateMode::FastBeyond360).SetEase(Ease::OutCirc))
        .Append(quill::tween::LocalRotate(centre, {0, 0, target - offset}, kSettleSeconds, RotateMode::FastBeyond360).SetEase(Ease::OutBack))
        .Append(quill::tween::ShakeRotation(centre, kShakeSeconds, {0, 0, kShakeDegrees}, 10, 90, true))
        .OnStart(quill::engine::Callback<>::Bound(this, [] { PlaySFX(Quillamor::Mgrs::SFXClipType::DailyRouletteClip); }))
        .OnComplete(stopped)
        .SetTarget(_uiWheel._centerBgForRotation->gameObject());
}

void UIPopupWheel::OnWheelStopped(CB callback) {
    GameLog(DebugMsgCategory::GameInfo, "Wheel finished rotation, change to waiting claim");
    PlaySFX(Quillamor::Mgrs::SFXClipType::WheelGetResultClip);
    if (_mode == Mode::Free || _mode == Mode::Paid) ShowWheelResult();
    WaitForClaim(std::move(callback));
}

// The stop's claim: by the player in `Free`, by itself in the other modes.
void UIPopupWheel::WaitForClaim(CB callback) {
    changeStage(Stage::WaitingClaim);
    if (_mode != Mode::Free) StartRoutine(autoClaim(kAutoClaimSeconds, _stops));
    if (callback) callback();
}

void UIPopupWheel::ShowWheelResult() {
    const auto& player = _data ? _data->_playerInfo : nullptr;
    const quill::data::Decimal prize =
        _mode == Mode::Paid ? _paidPrize : FreeWheelPrize(_currentPickedIndex, player ? player->rouletteBonus : "", FacebookFriends());
    if (_uiInfoBox._totalClaimTxt) {
        _uiInfoBox._totalClaimTxt->ForceReset();
        _uiInfoBox._totalClaimTxt->SetCountingText(prize.ToString(), false, "");
    }
    quill::engine::Console::Info("AssetAmt : " + prize.ToString());
    ShowObject(_uiWheel.getPtImg, true);
}

const Quillamor::API::PlayerInboxReply::RouletteList* UIPopupWheel::FirstFreeSpin() const {
    const auto& roulette = _data ? _data->_rouletteInfo : nullptr;
    return roulette && !roulette->list.empty() ? &roulette->list.front() : nullptr;
}

std::string UIPopupWheel::OwnSpinSortKey() const {
    if (!_data) return "";
    if (_mode == Mode::Event) return _data->roulettePromotionDetail ? _data->roulettePromotionDetail->sortKey : "";
    return _data->progressBarRouletteData ? _data->progressBarRouletteData->sortKey : "";
}

std::string UIPopupWheel::OwnSpinGiftId() const {
    if (!_data) return "";
    if (_mode == Mode::ProgressBarResult) return _data->progressBarRouletteData ? _data->progressBarRouletteData->playerGiftId : "";
    const auto& detail = _data->roulettePromotionDetail;
    return detail && !detail->playerGiftId.empty() ? detail->playerGiftId.front() : "";
}

}  // namespace Quillamor::UIs
