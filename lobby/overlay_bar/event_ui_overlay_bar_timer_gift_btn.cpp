#include "lobby/overlay_bar/event_ui_overlay_bar_timer_gift_btn.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/requests/tasks/task_uc_api_put_redeem.h"
#include "server/state/player_mgr.h"

namespace {

using Quillamor::Mgrs::PlayerMgr_PlayerGiftHandler;

constexpr float kRedeemEffectSeconds = 0.1f;
constexpr float kRedeemResultSeconds = 2;
constexpr quill::engine::Color kWhite{1, 1, 1, 1};
constexpr quill::engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

PlayerMgr_PlayerGiftHandler* GiftStore() {
    auto* players = Quillamor::Mgrs::PlayerMgr::instance();
    return players != nullptr ? players->_playerGiftHandler.Get() : nullptr;
}

void SetShown(quill::engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

template <class Widget>
void SetShown(const quill::engine::Ref<Widget>& widget, bool shown) {
    if (widget) SetShown(widget->gameObject(), shown);
}

template <class Unit>
Unit* AddStep(Quillamor::Task::TaskQueue& queue, const std::string& label) {
    Unit* unit = Unit::CreateSequentialTask(label);
    queue.AddtoQueue(unit, {}, -1);
    return unit;
}

}  // namespace

void EventUIOverlayBarTimerGiftBtn::TimerGiftBtn::Fields(quill::engine::FieldVisitor& v) {
    v("_btn", _btn);
    v("_btnImg", _btnImg);
    v("_btnCountDownTxt", _btnCountDownTxt);
    v("img_collect", img_collect);
    v("_redeemResultCountingTxt", _redeemResultCountingTxt);
    v("_onReadyEffectObj", _onReadyEffectObj);
    v("_onRedeemEffectObj", _onRedeemEffectObj);
    v("_onRedeemResultEffectObj", _onRedeemResultEffectObj);
    v("_onProgressGroundObj", _onProgressGroundObj);
}

void EventUIOverlayBarTimerGiftBtn::RegisterCountDown() {
    if (_btnRunTimeInfo._isAddedCB) return;
    PlayerMgr_PlayerGiftHandler* store = GiftStore();
    if (store == nullptr) return;
    store->AddTimerGiftUpdateCB(PlayerMgr_PlayerGiftHandler::Observer::Method(this, &EventUIOverlayBarTimerGiftBtn::OnUpdateCountDownTime));
    _btnRunTimeInfo._isAddedCB = true;
}

void EventUIOverlayBarTimerGiftBtn::OnEnable() {
    RegisterCountDown();
    if (!_timerGiftBtn._btnImg) return;
    if (auto* rect = _timerGiftBtn._btnImg->gameObject()->GetComponent<quill::ui::RectTransform>()) {
        if (rect->sizeDelta.x > 0 && rect->sizeDelta.y > 0) _btnRunTimeInfo._btnImgRect = rect->sizeDelta;
    }
}

void EventUIOverlayBarTimerGiftBtn::Start() {
    EventGameButton::Start();
    RegisterCountDown();
}

void EventUIOverlayBarTimerGiftBtn::OnDisable() {
    if (PlayerMgr_PlayerGiftHandler* store = GiftStore())
        store->RemoveTimerGiftUpdateCB(PlayerMgr_PlayerGiftHandler::Observer::Method(this, &EventUIOverlayBarTimerGiftBtn::OnUpdateCountDownTime));
    _btnRunTimeInfo._isAddedCB = false;
}

std::string EventUIOverlayBarTimerGiftBtn::CountDownText(int64_t remainingMs) {
    const int64_t seconds = remainingMs > 0 ? remainingMs / 1000 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

float EventUIOverlayBarTimerGiftBtn::Progress(const std::string& timerGiftTotalSec, int64_t remainingMs) {
    if (remainingMs < 0) return 1;
    const double remaining = static_cast<double>(remainingMs) / 1000;
    double total = 0;
    const char* end = timerGiftTotalSec.data() + timerGiftTotalSec.size();
    if (std::from_chars(timerGiftTotalSec.data(), end, total).ptr != end) total = 0;
    if (!(total > 0)) total = remaining;
    if (total <= 0) return 1;
    return static_cast<float>(std::clamp((total - remaining) / total, 0.0, 1.0));
}

int64_t EventUIOverlayBarTimerGiftBtn::GiftAmount(const PlayerGift& gift) {
    int64_t amount = 0;
    if (!gift.asset.empty()) {
        const std::string& text = gift.asset.front().assetAmount;
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data(), end, amount).ptr == end && !text.empty()) return amount;
    }
    Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "The timer gift " + gift.playerGiftId + " has no whole coin amount");
    return 0;
}

void EventUIOverlayBarTimerGiftBtn::OnUpdateCountDownTime(const PlayerGift* gift, int64_t remainingMs, bool needUpdate) {
    quill::ui::Button* button = _timerGiftBtn._btn.Get();
    if (gift == nullptr) {
        if (button != nullptr) button->interactable = false;
        SetShown(_timerGiftBtn._btnCountDownTxt, false);
        if (_timerGiftBtn._btnImg) _timerGiftBtn._btnImg->SetColor(kGray);
        return;
    }
    if (button != nullptr) button->interactable = true;
    if (_timerGiftBtn._btnCountDownTxt) _timerGiftBtn._btnCountDownTxt->text = CountDownText(remainingMs);
    SetShown(_timerGiftBtn._btnCountDownTxt, needUpdate);
    SetShown(_timerGiftBtn.img_collect, !needUpdate);
    if (_timerGiftBtn._btnImg) _timerGiftBtn._btnImg->SetColor(kWhite);
    UpdateBtnStates(needUpdate);
    ShowProgress(Progress(gift->timerGiftTotalSec, remainingMs));
}

void EventUIOverlayBarTimerGiftBtn::ShowProgress(float progress) {
    if (_timerGiftBtn._btnImg) {
        const float h = _btnRunTimeInfo._btnImgRect.y;
        _timerGiftBtn._btnImg->gameObject()->transform().localPosition = {0, h * progress - h, 0};
    }
    SetShown(_timerGiftBtn._onProgressGroundObj.Get(), progress > 0 && progress < 1);
    for (const auto& scaler : _effectScalers)
        if (scaler) scaler->SetScaleWithProgress(progress);
}

void EventUIOverlayBarTimerGiftBtn::UpdateBtnStates(bool isNeedUpdate) {
    _btnRunTimeInfo._lastIsNeedUpdate = _btnRunTimeInfo._curIsNeedUpdate;
    _btnRunTimeInfo._curIsNeedUpdate = isNeedUpdate;
    if (_btnRunTimeInfo._lastIsNeedUpdate && !_btnRunTimeInfo._curIsNeedUpdate) TogglePerformReadyAnimationLoop(true);
    // A gift that counts again without a claim here (claimed elsewhere, or a new list) drops the
    // ready look, which would otherwise cover the rising picture.
    if (!_btnRunTimeInfo._lastIsNeedUpdate && _btnRunTimeInfo._curIsNeedUpdate && !_btnRunTimeInfo._isRedeemProcessing) {
        TogglePerformReadyAnimationLoop(false);
        SetShown(_timerGiftBtn._btnImg, true);
    }
}

void EventUIOverlayBarTimerGiftBtn::TogglePerformReadyAnimationLoop(bool isOn) {
    _btnRunTimeInfo._isReadyAnimationLoop = isOn;
    if (isOn) return;
    StopAllRoutines();
    SetShown(_timerGiftBtn._onReadyEffectObj.Get(), false);
    _btnRunTimeInfo._tmpTimeToPlayReadyAnim = 0;
}

void EventUIOverlayBarTimerGiftBtn::Update() {
    if (_btnRunTimeInfo._isReadyAnimationLoop) PlayReadyLoopStep();
}

void EventUIOverlayBarTimerGiftBtn::PlayReadyLoopStep() {
    if (_btnRunTimeInfo._tmpTimeToPlayReadyAnim > 0) {
        _btnRunTimeInfo._tmpTimeToPlayReadyAnim -= world().clock().deltaTime;
        return;
    }
    _btnRunTimeInfo._tmpTimeToPlayReadyAnim = _btnRunTimeInfo._timeToPlayReadyAnim;
    SetShown(_timerGiftBtn._btnImg, false);
    SetShown(_timerGiftBtn._onReadyEffectObj.Get(), true);
}

void EventUIOverlayBarTimerGiftBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    PlayerMgr_PlayerGiftHandler* store = GiftStore();
    const PlayerGift* gift = store != nullptr ? store->GetPlayerGift(PlayerMgr_PlayerGiftHandler::kTimerGiftTypeCode) : nullptr;
    if (gift == nullptr || _btnRunTimeInfo._curIsNeedUpdate || _btnRunTimeInfo._isRedeemProcessing) return;
    _btnRunTimeInfo._isRedeemProcessing = true;
    TogglePerformReadyAnimationLoop(false);
    StartRoutine(ShowTimerGiftOnRedeemCoroutine(*gift));
}

quill::engine::Routine EventUIOverlayBarTimerGiftBtn::ShowTimerGiftOnRedeemCoroutine(PlayerGift gift) {
    SetShown(_timerGiftBtn._btnImg, false);
    SetShown(_timerGiftBtn._onRedeemEffectObj.Get(), true);
    co_await quill::engine::WaitForSeconds{kRedeemEffectSeconds};
    if (UIElement_CountingText* counting = _timerGiftBtn._redeemResultCountingTxt.Get()) {
        counting->ForceReset();
        counting->SetCountingText(std::to_string(GiftAmount(gift)), true, "");
    }
    SetShown(_timerGiftBtn._onRedeemResultEffectObj.Get(), true);
    co_await quill::engine::WaitForSeconds{kRedeemResultSeconds};
    SetShown(_timerGiftBtn._onRedeemEffectObj.Get(), false);
    SetShown(_timerGiftBtn._onRedeemResultEffectObj.Get(), false);
    RedeemTimerGift(gift);
}

void EventUIOverlayBarTimerGiftBtn::RedeemTimerGift(const PlayerGift& gift) {
    if (Quillamor::Task::TaskMgr::instance() == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "No task manager to run \"Claim Timer Gift\"");
        return OnRedeemAborted();
    }
    auto* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("Claim Timer Gift");
    AddStep<Quillamor::Task::TaskUC_APIPutRedeem>(*queue, "Redeem Timer Gift")->_redeemGiftId = gift.playerGiftId;
    AddStep<Quillamor::Task::TaskUC_APIGetPlayerInfo>(*queue, "Get Player Info");
    AddStep<Quillamor::Task::TaskUC_APIGetPlayerGift>(*queue, "Get Player Gifts");
    auto* callback = AddStep<Quillamor::Task::TaskUC_Carrier>(*queue, "Call Redeem CB Function");
    callback->_cb = quill::engine::Callback<>::Method(this, &EventUIOverlayBarTimerGiftBtn::RedeemTimerGiftCB);
    callback->_onAbortedCB = quill::engine::Callback<>::Method(this, &EventUIOverlayBarTimerGiftBtn::OnRedeemAborted);
    Quillamor::Task::TaskMgr::instance()->CreateSequentialTask(queue);
}

void EventUIOverlayBarTimerGiftBtn::RedeemTimerGiftCB() {
    SetShown(_timerGiftBtn._btnImg, true);
    _btnRunTimeInfo._isRedeemProcessing = false;
}

void EventUIOverlayBarTimerGiftBtn::OnRedeemAborted() {
    RedeemTimerGiftCB();
    TogglePerformReadyAnimationLoop(true);
}

void EventUIOverlayBarTimerGiftBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_timerGiftBtn", _timerGiftBtn);
    v("_effectScalers", _effectScalers);
}
