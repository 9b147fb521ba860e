/*
 * Keeps a flow's tasks in the order they were added, and on adding one also sets up its progress
 * report and moves its object under the queue's.
 */
#include "core/tasks/task_queue.h"

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::Task {

TaskQueue* TaskQueue::CreateTaskQueue(std::string objName) {
    return quill::engine::World::Current().CreateObject(std::move(objName))->AddComponent<TaskQueue>();
}

void TaskQueue::AddtoQueue(Task* task, CBWithFloat progressCallback, float progress) {
    if (task == nullptr) {
        quill::engine::Console::Error("Task queue " + gameObject()->name() + ": no task to add");
        return;
    }
    task->setupProgressCB(std::move(progressCallback), progress);
    _taskQueue.emplace_back(task);
    task->gameObject()->SetParent(gameObject());
}

void TaskQueue::RemoveFromQueue() {
    // Drops only the list entry: the task's object stays under the queue's object. An empty queue
    // is left as it is.
    if (!_taskQueue.empty()) _taskQueue.pop_front();
}

}  // namespace Quillamor::Task
