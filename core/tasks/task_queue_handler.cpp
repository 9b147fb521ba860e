/*
 * Holds what queue handlers share whatever their run order: OnInit prepares the tasks and leads to
 * the start state, and OnEnd sets _isDone, which the task manager waits for before it lets the
 * next queue run.
 */
#include "core/tasks/task_queue_handler.h"

namespace Quillamor::Task {

const std::deque<quill::engine::Ref<Task>>& TaskQueueHandler::Tasks() const {
    // Stands in when the queue's object is gone, so callers can loop without a null check; static
    // because a reference to it is returned.
    static const std::deque<quill::engine::Ref<Task>> kNone;
    const TaskQueue* queue = _taskQueue.Get();
    return queue != nullptr ? queue->tasks() : kNone;
}

void TaskQueueHandler::OnInit() {
    _isDone = false;
    const auto& tasks = Tasks();
    for (size_t i = 0; i < tasks.size(); ++i)  // by index: a task's hook may add to the queue
        if (Task* task = tasks[i].Get()) task->OnInit();
    SetTaskQueueState(TaskQueueHandlerState::OnStart);
}

void TaskQueueHandler::OnEnd() {
    isStarted = false;
    _isDone = true;
    SetTaskQueueState(TaskQueueHandlerState::OnDead);
}

void TaskQueueHandler::Fields(quill::engine::FieldVisitor& v) {
    v("isStarted", isStarted);
    v("_isDone", _isDone);
    v("_taskQueue", _taskQueue);
    v("_taskQHandlerType", _taskQHandlerType);
    v("_taskQHandlerState", _taskQHandlerState);
}

}  // namespace Quillamor::Task
