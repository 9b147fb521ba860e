#pragma once

#include <string>

#include "core/debug/game_log.h"
#include "core/framework/callbacks.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/task_types.h"

namespace Quillamor::Task {

// Queues a bind flow: the identity's sign-in step, then its bind unit, both Sequential, without
// progress, both with `failCB` as their fail clean-up. A sign-in that fails or is cancelled
// aborts the queue, so the bind is never sent and `failCB` runs once, from the sign-in step.
template <class SignInStep, class BindUnit>
void QueueBindFlow(const std::string& flowName, const std::string& signInLabel, const std::string& bindLabel, CB failCB) {
    TaskMgr* tasks = TaskMgr::instance();
    if (tasks == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "No task manager to run \"" + flowName + "\"");
        return failCB();
    }
    TaskQueue* queue = TaskQueue::CreateTaskQueue(flowName);
    SignInStep* signIn = SignInStep::CreateTask(signInLabel);
    signIn->_taskType = TaskType::Sequential;
    signIn->_onFailCleanUpCB = failCB;
    BindUnit* bind = BindUnit::CreateTask(bindLabel);
    bind->_taskType = TaskType::Sequential;
    bind->_onFailCleanUpCB = failCB;
    queue->AddtoQueue(signIn, {}, -1);
    queue->AddtoQueue(bind, {}, -1);
    tasks->CreateSequentialTask(queue);
}

}  // namespace Quillamor::Task
