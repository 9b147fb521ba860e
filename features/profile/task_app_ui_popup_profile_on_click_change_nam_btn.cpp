#include "features/profile/task_app_ui_popup_profile_on_click_change_nam_btn.h"

#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "server/requests/tasks/task_uc_api_player_units.h"

namespace Quillamor::Task {

bool TaskAppUIPopupProfile_OnClickChangeNamBtn::Init() {
    if (TaskMgr::instance() == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "No task manager runs: the rename is not sent");
        return false;
    }
    TaskQueue* queue = TaskQueue::CreateTaskQueue("On Click Use Btn");
    auto* rename = TaskUC_APIPutUpdatePlayerInfo::CreateSequentialTask("Create Player Used Asset Task");
    rename->_newNickName = _newNickName;
    queue->AddtoQueue(rename, {}, -1);
    queue->AddtoQueue(TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info Task"), {}, -1);
    queue->AddtoQueue(TaskUC_APIGetPlayerProfile::CreateSequentialTask("Get Player Profile Task"), {}, -1);
    TaskUC_Carrier* carrier = TaskUC_Carrier::CreateSequentialTask("Task Carrier - Update UI");
    carrier->_cb = _cb;
    queue->AddtoQueue(carrier, {}, -1);
    TaskMgr::instance()->CreateSequentialTask(queue);
    return true;
}

}  // namespace Quillamor::Task
