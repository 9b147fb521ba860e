#pragma once

#include "core/framework/callbacks.h"
#include "core/tasks/task_interfaces.h"
#include "core/tasks/task_types.h"
#include "platform/engine/component.h"
#include "platform/engine/field_visitor.h"

namespace Quillamor::Task {

// One step of a flow, run by the queue handler of its queue.
//
// A unit overrides `OnStart`: it calls the base `OnStart`, starts its work and calls the base
// `OnUpdate`. Later it calls `OnEnd` on success, or the base `OnTerminate` to abort the flow; the
// handler then calls `OnTerminate` on every unfinished task of the queue, where units undo what
// they showed.
class Task : public quill::engine::Component, public ITask {
    QUILL_COMPONENT(Task)
public:
    bool _isDone = false;  // ended, or aborted by the handler
    TaskState _taskState = TaskState::OnInit;
    TaskType _taskType = TaskType::Fast;
    CBWithFloat progressCallback;  // called with `progress` when the task ends
    float progress = -1.0f;        // negative: no progress reported

    float ProgressAmount() const { return progress; }

    void OnInit() override;
    void OnStart() override;
    // Leaves an outcome the unit reported inside its own `OnStart` (an end or a termination) as
    // it is, so the handler still sees it.
    virtual void OnUpdate();
    void OnEnd() override;
    virtual void OnTerminate();
    virtual void SetTaskState(TaskState taskState);
    // Keeps the callback and fraction only for a callback that is set and a fraction of 0 or more.
    virtual void setupProgressCB(CBWithFloat progressCallback, float progress);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Task
