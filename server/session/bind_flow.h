#pragma once

#include <string>

#include "core/debug/game_log.h"
#include "core/framework/callbacks.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"

namespace Quillamor::Task {

// A bind flow's queue: the identity's sign-in step, then its bind unit, both Sequential, without
// progress, both with `failCB` as their fail clean-up. A sign-in that fails or is cancelled
// aborts the queue, so the bind is never sent and `failCB` runs once, from the sign-in step.
// Without a task manager nothing can run: `failCB` runs at once and there is no queue.
template <class SignInStep, class BindUnit>
TaskQueue* BindFlowQueue(const std::string& flowName, const std::string& signInLabel, const std::string& bindLabel, CB failCB) {
    if (TaskMgr::instance() == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "No task manager to run \"" + flowName + "\"");
        failCB();
        return nullptr;
    }
    TaskQueue* queue = TaskQueue::CreateTaskQueue(flowName);
    SignInStep* signIn = SignInStep::CreateSequentialTask(signInLabel);
    signIn->_onFailCleanUpCB = failCB;
    BindUnit* bind = BindUnit::CreateSequentialTask(bindLabel);
    bind->_onFailCleanUpCB = failCB;
    queue->AddtoQueue(signIn, {}, -1);
    queue->AddtoQueue(bind, {}, -1);
    return queue;
}

// Queues the bind flow as it is: the profile and promotion popups' `Reconnect`.
template <class SignInStep, class BindUnit>
void QueueBindFlow(const std::string& flowName, const std::string& signInLabel, const std::string& bindLabel, CB failCB) {
    if (TaskQueue* queue = BindFlowQueue<SignInStep, BindUnit>(flowName, signInLabel, bindLabel, std::move(failCB)))
        TaskMgr::instance()->CreateSequentialTask(queue);
}

}  // namespace Quillamor::Task
