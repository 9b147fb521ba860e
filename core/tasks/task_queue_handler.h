#pragma once

#include "core/tasks/task.h"
#include "core/tasks/task_interfaces.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/task_types.h"
#include "platform/engine/component.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"

namespace Quillamor::Task {

// Runs one queue, one handler state per step of the task manager:
// OnInit -> OnStart -> OnUpdate (the queue's batches) -> OnEnd -> OnDead.
class TaskQueueHandler : public quill::engine::Component, public ITaskQueueHandler {
public:
    bool isStarted = false;  // a batch has been started
    bool _isDone = false;    // the queue has finished; the manager retires the handler
    quill::engine::Ref<TaskQueue> _taskQueue;
    TaskQueueHandlerType _taskQHandlerType = TaskQueueHandlerType::Fast;
    TaskQueueHandlerState _taskQHandlerState = TaskQueueHandlerState::OnInit;

    // Initialises every task of the queue, in order.
    void OnInit() override;
    void OnEnd() override;
    virtual bool IsAllTasksDone() = 0;
    void SetTaskQueueState(TaskQueueHandlerState state) { _taskQHandlerState = state; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    // A task whose object is gone counts as done.
    static bool IsDone(const quill::engine::Ref<Task>& task) { return !task || task->_isDone; }
    // The queue's tasks; none once the queue's object is gone.
    const std::deque<quill::engine::Ref<Task>>& Tasks() const;
};

}  // namespace Quillamor::Task
