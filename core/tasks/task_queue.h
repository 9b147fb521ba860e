#pragma once

#include <deque>
#include <string>

#include "core/tasks/task.h"
#include "core/tasks/task_interfaces.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace Quillamor::Task {

// The tasks of one flow, in order. Each task's object is a child of the queue's object. A task
// whose object is gone reads as null here and counts as done.
class TaskQueue : public quill::engine::Component, public ITaskQueue {
    QUILL_COMPONENT(TaskQueue)
public:
    // A new scene object named after the flow, carrying an empty queue.
    static TaskQueue* CreateTaskQueue(std::string objName);

    // Builders pass an empty callback and -1 for a step that reports no progress.
    void AddtoQueue(Task* task, CBWithFloat progressCallback, float progress) override;
    void RemoveFromQueue() override;

    const std::deque<quill::engine::Ref<Task>>& tasks() const { return _taskQueue; }

private:
    std::deque<quill::engine::Ref<Task>> _taskQueue;
};

}  // namespace Quillamor::Task
