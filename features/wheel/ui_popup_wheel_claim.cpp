#include <string>

#include "core/buttons/event_game_button.h"
#include "core/debug/debug_mgr.h"
#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "features/wheel/event_ui_popup_wheel_spin_btn.h"
#include "features/wheel/ui_popup_wheel.h"
#include "features/wheel/wheel_log.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/requests/tasks/task_uc_api_put_redeem.h"
#include "server/state/player_mgr.h"

// The claim: the buttons, redeeming the stop's gift, the refresh after it, buying a spin and
// closing.
namespace Quillamor::UIs {
namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;
using namespace Quillamor::Task;

constexpr float kCloseAfterClaimSeconds = 1.5f;
constexpr const char* kClaimQueue = "On Click UIPopupWheelSpinBtn2";

UIPopupWheelMode OtherOfFreeNPaid(UIPopupWheelMode mode) {
    return mode == UIPopupWheelMode::Free ? UIPopupWheelMode::Paid : UIPopupWheelMode::Free;
}

TaskUC_Carrier* UpdateUICarrier(CB callback, CB aborted, float delay) {
    auto* carrier = TaskUC_Carrier::CreateSequentialTask("Task carrier Update UI");
    carrier->delayOnStart = delay;
    carrier->_cb = std::move(callback);
    carrier->_onAbortedCB = std::move(aborted);
    return carrier;
}

void QueueRedeemNRefresh(TaskQueue& queue, const std::string& giftId) {
    auto* redeem = TaskUC_APIPutRedeem::CreateTask("Call Redeem Gift");
    redeem->_redeemGiftId = giftId;
    queue.AddtoQueue(redeem, {}, -1);
    queue.AddtoQueue(TaskUC_APIGetPlayerInbox::CreateSequentialTask("Get Player Inbox"), {}, -1);
    queue.AddtoQueue(TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info"), {}, -1);
}

void HandOver(TaskQueue* queue) {
    if (auto* taskMgr = TaskMgr::instance()) return taskMgr->CreateSequentialTask(queue);
    Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem, "[Wheel] No TaskMgr for the wheel's queue");
}

}  // namespace

void UIPopupWheel::btnClicked(Quillamor::Events::EventGameButton* sender) {
    if (sender == nullptr) return;
    if (sender == _uiWheel.btn_claim.Get()) {
        if (_stage == Stage::WaitingClaim) claimWheel(quill::engine::Callback<>::Method(this, &UIPopupWheel::RefreshUI));
        return;
    }
    if (sender != _uiWheel.btn_switchWheel.Get()) return;
    const bool purchasing = _uiWheel._wheelSpinBtn && _uiWheel._wheelSpinBtn->PurchaseOnItsWay();
    if (_stage == Stage::WaitingSpin && (_mode == Mode::Free || _mode == Mode::Paid) && !purchasing)
        return changeMode(OtherOfFreeNPaid(_mode), true);
    if (_stage != Stage::WaitingClaim || _claiming) return;
    sender->SetCanClick(false);
    // The refresh may have turned a wheel without free spins into a paid one already.
    const Mode from = _mode;
    claimWheel(quill::engine::Callback<>::Bound(this, [this, from] {
        RefreshUI();
        if (_mode == from) changeMode(OtherOfFreeNPaid(from), true);
        if (_uiWheel.btn_switchWheel) _uiWheel.btn_switchWheel->SetCanClick(true);
    }));
}

void UIPopupWheel::claimWheel(CB callback) {
    if (_claiming) return;
    _claiming = true;
    if (_uiWheel.btn_claim) _uiWheel.btn_claim->SetCanClick(false);
    QueueClaim(std::move(callback));
}

void UIPopupWheel::QueueClaim(CB callback) {
    const auto failed = quill::engine::Callback<>::Method(this, &UIPopupWheel::OnClaimFailed);
    auto* queue = TaskQueue::CreateTaskQueue(kClaimQueue);
    switch (_mode) {
        case Mode::Free: {
            const auto* spin = FirstFreeSpin();
            if (spin == nullptr) {
                Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameSystem, "[Wheel] No free spin left to claim");
                world().Destroy(queue->gameObject());
                return callback ? callback() : RefreshUI();
            }
            QueueRedeemNRefresh(*queue, spin->playerGiftId);
            queue->AddtoQueue(UpdateUICarrier(std::move(callback), failed, 0), {}, -1);
            break;
        }
        case Mode::Paid:
            queue->AddtoQueue(TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info"), {}, -1);
            queue->AddtoQueue(UpdateUICarrier(std::move(callback), failed, 0), {}, -1);
            break;
        case Mode::Event:
        case Mode::ProgressBarResult: {
            GameLog(DebugMsgCategory::GameSystem, "Claim wheel [" + std::string(WheelModeName(_mode)) + "]");
            const std::string giftId = OwnSpinGiftId();
            if (giftId.empty()) Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameSystem, "[Wheel] No gift to redeem; the wheel closes");
            else QueueRedeemNRefresh(*queue, giftId);
            queue->AddtoQueue(UpdateUICarrier(quill::engine::Callback<>::Method(this, &UIPopupWheel::CloseAfterClaim), failed,
                                              kCloseAfterClaimSeconds),
                              {}, -1);
            break;
        }
    }
    HandOver(queue);
}

// A claim that did not go through: a free or paid wheel gives its claim button back; a wheel that
// runs by itself has no close button to offer, so it still closes and its opener goes on.
void UIPopupWheel::OnClaimFailed() {
    Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameSystem, "[Wheel] The claim did not go through");
    if (_mode == Mode::Event || _mode == Mode::ProgressBarResult) {
        StartRoutine(CloseLater(kCloseAfterClaimSeconds));
        return;
    }
    _claiming = false;
    if (_uiWheel.btn_claim) _uiWheel.btn_claim->SetCanClick(true);
}

quill::engine::Routine UIPopupWheel::CloseLater(float delay) {
    co_await quill::engine::WaitForSeconds{delay};
    CloseAfterClaim();
}

void UIPopupWheel::CloseAfterClaim() { OnExit(); }

quill::engine::Routine UIPopupWheel::autoClaim(float delay, int64_t stop) {
    co_await quill::engine::WaitForSeconds{delay};
    // A claim by hand, or a later stop, has taken this stop's place.
    if (stop != _stops || _stage != Stage::WaitingClaim || _claiming) co_return;
    GameLog(DebugMsgCategory::GameSystem, "Auto Claim after delay: " + SecondsText(delay));
    claimWheel(quill::engine::Callback<>::Method(this, &UIPopupWheel::RefreshUI));
}

void UIPopupWheel::RefreshUI() {
    if (_mode == Mode::Event || _mode == Mode::ProgressBarResult || !_data) return;
    if (auto* player = Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerInfoHandler)) _data->_playerInfo = player->_playerInfo;
    auto* inbox = Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerInboxHandler);
    if (inbox != nullptr && inbox->_inboxInfo)
        _data->_rouletteInfo = inbox->_inboxInfo->roulette
                                   ? std::shared_ptr<Quillamor::API::PlayerInboxReply::Roulette>(inbox->_inboxInfo, &*inbox->_inboxInfo->roulette)
                                   : nullptr;
    OnLocalEnter(_data);
}

void UIPopupWheel::onPurchaseComplete(const quill::sdk::Product& product) {
    GameLog(DebugMsgCategory::IAP, "Wheel IAP success, product: " + product.id);
    GameLog(DebugMsgCategory::GameSystem, "wheel onPurchaseComplete");
    if (_uiWheel._wheelSpinBtn) _uiWheel._wheelSpinBtn->PurchaseEnded();
    // The bought spin holds the wheel from now on, before its queued start comes round.
    if (_stage == Stage::WaitingSpin) changeStage(Stage::WaitingRoll);
    auto* queue = TaskQueue::CreateTaskQueue(kClaimQueue);
    queue->AddtoQueue(UpdateUICarrier(quill::engine::Callback<>::Method(this, &UIPopupWheel::spinClicked), {}, 0), {}, -1);
    HandOver(queue);
}

void UIPopupWheel::onPurchaseFailed(const quill::sdk::Product*, quill::sdk::PurchaseFailureReason) {
    if (_uiWheel._wheelSpinBtn) _uiWheel._wheelSpinBtn->PurchaseEnded();
    auto* debug = Quillamor::Mgrs::DebugMgr::instance();
    if (debug != nullptr && debug->IsDebug() && isDebug) {
        GameLog(DebugMsgCategory::GameSystem, "wheel debug fail clicked");
        return spinClicked();
    }
    OnLocalEnter(_data);
}

void UIPopupWheel::ManuallyClose() {
    if (_mode == Mode::Free) return btnClicked(_uiWheel.btn_switchWheel.Get());
    GenericUIPopup::ManuallyClose();
}

}  // namespace Quillamor::UIs
