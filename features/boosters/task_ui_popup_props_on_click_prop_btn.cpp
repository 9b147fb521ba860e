#include "features/boosters/task_ui_popup_props_on_click_prop_btn.h"

#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "features/boosters/event_ui_popup_props_props_use_btn.h"
#include "server/requests/tasks/task_uc_api_player_units.h"

namespace Quillamor::Task {

namespace {

constexpr const char* kFlowName = "On Click Use Btn";

// The booster request first, then the two refreshes and the call back to the button.
template <class BoosterUnit>
TaskUC_Carrier* QueueBoosterFlow(const char* requestStep, Quillamor::Events::EventUIPopupProps_PropsUseBtn* button,
                                 const std::string& assetTypeCode) {
    if (TaskMgr::instance() == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "No task manager runs: the booster tap starts nothing");
        return nullptr;
    }
    TaskQueue* queue = TaskQueue::CreateTaskQueue(kFlowName);
    BoosterUnit* request = BoosterUnit::CreateSequentialTask(requestStep);
    request->_usedAssetTypeCode = assetTypeCode;
    queue->AddtoQueue(request, {}, -1);
    queue->AddtoQueue(TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info Task"), {}, -1);
    queue->AddtoQueue(TaskUC_APIGetPlayerUsedAsset::CreateSequentialTask("Task APIGetPlayerUsedAsset"), {}, -1);
    TaskUC_Carrier* carrier = TaskUC_Carrier::CreateSequentialTask("Carrier task");
    carrier->_cb = quill::engine::Callback<>::Method(button, &Quillamor::Events::EventUIPopupProps_PropsUseBtn::OnClickUseBtnCB);
    queue->AddtoQueue(carrier, {}, -1);
    TaskMgr::instance()->CreateSequentialTask(queue);
    return carrier;
}

}  // namespace

TaskUC_Carrier* TaskUIPopupProps_OnClickUsePropBtn::Init() {
    return QueueBoosterFlow<TaskUC_APIPostCreatePlayerUsedAsset>("Create Player Used Asset Task", _propsUseBtn, usedAssetTypeCode);
}

TaskUC_Carrier* TaskUIPopupProps_OnClickCancelPropBtn::Init() {
    return QueueBoosterFlow<TaskUC_APIPostCancelPlayerUsedAsset>("Cancel Player Used Asset", _propsUseBtn, usedAssetTypeCode);
}

}  // namespace Quillamor::Task
