#pragma once

#include <initializer_list>
#include <string>

#include "core/tasks/task_queue.h"
#include "server/state/game_mgr.h"

namespace Quillamor::Task {

// Whether the game is in `stage` already, or on its way there: a tap that would start a flow to
// it is a repeated tap (a second room button, a second back tap) and does nothing, logged.
bool IsRoomFlowUnderWay(Quillamor::Mgrs::GameMgr::GameStage stage, const std::string& name);

// The start of a flow into or out of a room: the game stage becomes `stage` at once and the new
// queue `name` is returned for its steps. Null (logged) when nothing can run it: no task manager,
// or the flow under way already (`IsRoomFlowUnderWay`), so one flow runs per choice.
TaskQueue* BeginRoomFlow(Quillamor::Mgrs::GameMgr::GameStage stage, const std::string& name);

// Hands the queue to the task manager with every step added with no progress, in order.
void RunRoomFlow(TaskQueue& queue, std::initializer_list<Task*> steps);

}  // namespace Quillamor::Task
