#pragma once

#include "core/framework/callbacks.h"
#include "core/tasks/generic_task.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/routine.h"

namespace Quillamor::Task {

// Carries a callback into a flow: once `delayOnStart` seconds of game time have passed (at the
// earliest in the frame after its start) it calls `_cb` and ends. Its wait goes with its object,
// so a carrier destroyed before then never calls back. When its queue is aborted before it ends
// (a request given up on "Network Lost") it calls `_onAbortedCB` instead, so what the flow's end
// was to undo (a locked button) is undone all the same.
class TaskUC_Carrier : public GenericTask<TaskUC_Carrier> {
    QUILL_COMPONENT(TaskUC_Carrier)
public:
    CB _cb;
    CB _onAbortedCB;
    float delayOnStart = 0;  // seconds; a negative delay counts as none

    void OnStart() override;
    void OnTerminate() override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine CarryOut(float delay);
};

}  // namespace Quillamor::Task
