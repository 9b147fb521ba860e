#include "lobby/room_entry/room_flow.h"

#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"

namespace Quillamor::Task {

using Quillamor::Mgrs::GameMgr;

using Quillamor::Mgrs::DebugMsgCategory;

bool IsRoomFlowUnderWay(GameMgr::GameStage stage, const std::string& name) {
    const GameMgr* game = GameMgr::instance();
    if (game == nullptr || game->currentStge() != stage) return false;
    Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameSystem, "\"" + name + "\" is on its way already; the tap is ignored");
    return true;
}

TaskQueue* BeginRoomFlow(GameMgr::GameStage stage, const std::string& name) {
    if (TaskMgr::instance() == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem, "No task manager to run \"" + name + "\"");
        return nullptr;
    }
    if (IsRoomFlowUnderWay(stage, name)) return nullptr;
    if (GameMgr* game = GameMgr::instance()) game->currentStge(stage);
    return TaskQueue::CreateTaskQueue(name);
}

void RunRoomFlow(TaskQueue& queue, std::initializer_list<Task*> steps) {
    for (Task* step : steps)
        if (step != nullptr) queue.AddtoQueue(step, {}, -1);
    TaskMgr::instance()->CreateSequentialTask(&queue);
}

}  // namespace Quillamor::Task
