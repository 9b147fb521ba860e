#include "features/daily_rewards/ui_popup_daily_login_claim.h"

#include "core/audio/audio_mgr.h"
#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "features/daily_rewards/ui_popup_daily_login_claim_daily_reward_img.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/requests/tasks/task_uc_api_put_redeem.h"

namespace Quillamor::UIs {
namespace {

using Quillamor::Data::UIPopups::DataUIPopupDailyLoginClaim;

constexpr float kFirstTileSeconds = 0.5f;
constexpr float kTileSeconds = 0.15f;
constexpr float kCloseDelaySeconds = 2.0f;

void Warn(const std::string& message) {
    Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::GameSystem, message);
}

}  // namespace

void UIPopupDailyLoginClaim::OnEnter(std::shared_ptr<DataUIPopupDailyLoginClaim> data) {
    GenericUIPopup::OnEnter(data);
    const auto& info = data ? data->_dailyLoginClaimInfo : nullptr;
    int32_t claimDay = 0;
    if (info) quill::data::TryParse(info->sortKey, claimDay);
    _claimDayIndex = claimDay;
    StartRoutine(createRewardButton(std::move(data)));
}

quill::engine::Routine UIPopupDailyLoginClaim::createRewardButton(std::shared_ptr<DataUIPopupDailyLoginClaim> data) {
    co_await quill::engine::WaitForSeconds{kFirstTileSeconds};
    const auto info = data ? data->_dailyLoginClaimInfo : nullptr;
    if (!info || !dailyButtonPrefab) co_return;
    const size_t firstRow = (info->dailyGiftInfo.size() + 1) / 2;
    for (size_t i = 0; i < info->dailyGiftInfo.size(); ++i) {
        const auto& row = i < firstRow ? row1 : row2;
        AddTile(info->dailyGiftInfo[i], row ? row->gameObject() : gameObject());
        co_await quill::engine::WaitForSeconds{kTileSeconds};
    }
}

void UIPopupDailyLoginClaim::AddTile(const Quillamor::API::PlayerDailyGiftReply::DailyGiftInfo& day, quill::engine::GameObject* row) {
    quill::engine::GameObject* object = world().Instantiate(*dailyButtonPrefab->gameObject(), row);
    object->transform().localPosition = {};
    object->transform().localScale = {1, 1, 1};
    object->SetActive(true);
    auto* tile = object->GetComponent<UIPopupDailyLoginClaim_DailyRewardImg>();
    _dailyRewardBgImgs.emplace_back(tile);
    tile->setupData(day, _claimDayIndex);
    if (tile->_claimBtn)
        tile->_claimBtn->OnClicked = quill::engine::Callback<Quillamor::Events::EventGameButton*>::Method(this, &UIPopupDailyLoginClaim::buttonClicked);
}

void UIPopupDailyLoginClaim::buttonClicked(Quillamor::Events::EventGameButton* sender) {
    if (_claiming) return;
    for (const auto& tile : _dailyRewardBgImgs)
        if (tile && sender != nullptr && tile->_claimBtn.Get() == sender) sender->checkRegisterResCreator(DayAmount(tile->DailyGiftInfo()));
    OnExit();
}

void UIPopupDailyLoginClaim::OnExit() {
    if (_claiming) {
        LogPopupStep("Claim already on its way, close ignored:", *this);
        return;
    }
    _claiming = true;
    QueueClaim();
}

void UIPopupDailyLoginClaim::QueueClaim() {
    using namespace Quillamor::Task;
    const auto& info = Data() ? Data()->_dailyLoginClaimInfo : nullptr;
    TaskMgr* taskMgr = TaskMgr::instance();
    if (!info || taskMgr == nullptr) {
        Warn(!info ? "No daily gift to claim" : "No TaskMgr to claim the daily gift");
        return CloseAfterClaim();
    }
    auto* redeem = TaskUC_APIPutRedeem::CreateSequentialTask("Redeem Timer Gift");
    redeem->_redeemGiftId = info->playerGiftId;
    auto* carrier = TaskUC_Carrier::CreateSequentialTask("Call Redeem CB Function");
    carrier->delayOnStart = kCloseDelaySeconds;
    carrier->_cb = quill::engine::Callback<>::Method(this, &UIPopupDailyLoginClaim::OnClaimed);
    carrier->_onAbortedCB = quill::engine::Callback<>::Method(this, &UIPopupDailyLoginClaim::OnClaimFailed);
    TaskQueue* queue = TaskQueue::CreateTaskQueue("Claim Timer Gift");
    queue->AddtoQueue(redeem, {}, -1);
    queue->AddtoQueue(TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info"), {}, -1);
    queue->AddtoQueue(TaskUC_APIGetPlayerInbox::CreateSequentialTask("Get Player Inbox"), {}, -1);
    queue->AddtoQueue(carrier, {}, -1);
    taskMgr->CreateSequentialTask(queue);
}

void UIPopupDailyLoginClaim::OnClaimed() {
    if (Data() && Data()->_dailyLoginClaimInfo) Data()->_dailyLoginClaimInfo->giftTypeCode.clear();
    CloseAfterClaim();
}

void UIPopupDailyLoginClaim::OnClaimFailed() {
    Warn("The daily gift was not claimed; it stays to claim");
    CloseAfterClaim();
}

void UIPopupDailyLoginClaim::CloseAfterClaim() {
    for (const auto& tile : _dailyRewardBgImgs)
        if (tile) tile->CleanUpEffectsBeforeClose();
    GenericUIPopup::OnExit();
}

void UIPopupDailyLoginClaim::playOrginBMG() {
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    if (audio != nullptr && audio->_bgmHandler) audio->_bgmHandler->StartDefaultBGM();
}

void UIPopupDailyLoginClaim::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("dailyButtonPrefab", dailyButtonPrefab);
    v("row1", row1);
    v("row2", row2);
}

}  // namespace Quillamor::UIs
