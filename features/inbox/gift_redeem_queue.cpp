#include "features/inbox/gift_redeem_queue.h"

#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/requests/tasks/task_uc_api_put_redeem.h"

namespace Quillamor::Task {

void QueueGiftRedeem(const std::string& giftId, Task* refresh, CB onRefreshed, CB onAborted) {
    TaskMgr* taskMgr = TaskMgr::instance();
    if (taskMgr == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "No TaskMgr to redeem gift " + giftId);
        quill::engine::World::Current().Destroy(refresh->gameObject());
        onAborted();
        return;
    }
    auto* redeem = TaskUC_APIPutRedeem::CreateSequentialTask("Redeem Gift Msg");
    redeem->_redeemGiftId = giftId;
    auto* playerInfo = TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info");
    auto* carrier = TaskUC_Carrier::CreateSequentialTask("Refresh this UI");
    carrier->_cb = std::move(onRefreshed);
    carrier->_onAbortedCB = std::move(onAborted);
    TaskQueue* queue = TaskQueue::CreateTaskQueue("Enter Game");
    for (Task* unit : {static_cast<Task*>(redeem), static_cast<Task*>(playerInfo), refresh, static_cast<Task*>(carrier)})
        queue->AddtoQueue(unit, {}, -1);
    taskMgr->CreateSequentialTask(queue);
}

}  // namespace Quillamor::Task
