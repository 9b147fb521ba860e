/*
 * Gives a task its default hooks, which record the state that the queue handler reads. OnEnd also
 * reports progress and sets _isDone, which lets the handler move on. The base OnTerminate leaves
 * _isDone unset, so the handler still notices the state and aborts the queue.
 */
#include "core/tasks/task.h"

namespace Quillamor::Task {

void Task::OnInit() {
    SetTaskState(TaskState::OnInit);
    _isDone = false;
}

void Task::OnStart() { SetTaskState(TaskState::OnStart); }

void Task::OnUpdate() {
    if (_taskState == TaskState::OnTerminate || _taskState == TaskState::OnEnd) return;
    SetTaskState(TaskState::OnUpdate);
}

void Task::OnEnd() {
    SetTaskState(TaskState::OnEnd);
    // The callback runs before _isDone is set, so it still sees an unfinished task.
    if (progressCallback) progressCallback(progress);
    _isDone = true;
}

void Task::OnTerminate() { SetTaskState(TaskState::OnTerminate); }

void Task::SetTaskState(TaskState taskState) { _taskState = taskState; }

void Task::setupProgressCB(CBWithFloat callback, float fraction) {
    // The negated comparison refuses NaN as well as negative fractions.
    if (!callback || !(fraction >= 0)) return;
    progressCallback = std::move(callback);
    progress = fraction;
}

void Task::Fields(quill::engine::FieldVisitor& v) {
    v("_isDone", _isDone);
    v("_taskState", _taskState);
    v("_taskType", _taskType);
    v("progress", progress);
}

}  // namespace Quillamor::Task
