/*
 * Runs a queue in batches, with the tasks' done flags deciding when to move on. OnStart gathers
 * and starts a batch, OnUpdate steps it and calls OnStart again once the batch is finished. When
 * no unfinished task is left, OnUpdate moves the handler to its end state, which an empty queue
 * reaches on its first update.
 */
#include "core/tasks/sequential_task_queue_handler.h"

namespace Quillamor::Task {

void SequentialTaskQueueHandler::OnStart() {
    isStarted = true;
    const auto& tasks = Tasks();
    for (size_t i = 0; i < tasks.size(); ++i) {
        const quill::engine::Ref<Task>& task = tasks[i];
        // The type of a batch's first task isn't checked: for non-Fast, Fast, Fast, non-Fast, the
        // first three start together and the fourth waits.
        if (_curTaskList.empty()) {
            if (IsDone(task)) continue;
        } else if (IsDone(task) || task->_taskType != TaskType::Fast) {
            break;
        }
        _curTaskList.push_back(task);
        task->OnStart();
    }
    SetTaskQueueState(TaskQueueHandlerState::OnUpdate);
}

void SequentialTaskQueueHandler::OnUpdate() {
    if (!isStarted) return;
    if (IsAllTasksDone()) {
        SetTaskQueueState(TaskQueueHandlerState::OnEnd);
        return;
    }
    if (_curTaskList.empty()) return;
    size_t doneCount = 0;
    for (const auto& task : _curTaskList) {
        if (IsDone(task)) {
            ++doneCount;
        } else if (task->_taskState == TaskState::OnTerminate) {
            // This task was not counted as done, so no new batch starts in this step; the next
            // step finds the whole queue done and ends it.
            TerminateUnfinished();
        } else {
            task->OnUpdate();
        }
    }
    if (doneCount == _curTaskList.size()) {
        // Must be emptied first, because OnStart takes an empty list as the sign to look for a new
        // first task.
        _curTaskList.clear();
        OnStart();
    }
}

void SequentialTaskQueueHandler::TerminateUnfinished() {
    const auto& tasks = Tasks();
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (IsDone(tasks[i])) continue;
        tasks[i]->OnTerminate();
        // Set here because the base OnTerminate changes only the state, and the queue ends only
        // when its tasks count as done.
        tasks[i]->_isDone = true;
    }
}

bool SequentialTaskQueueHandler::IsAllTasksDone() {
    size_t doneCount = 0;
    for (const auto& task : Tasks()) doneCount += IsDone(task) ? 1 : 0;
    return doneCount == Tasks().size();
}

}  // namespace Quillamor::Task
