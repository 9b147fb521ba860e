#pragma once

#include "core/framework/callbacks.h"
#include "core/tasks/generic_task.h"
#include "platform/engine/field_visitor.h"

namespace Quillamor::Task {

// The Facebook sign-in step: ends once the player is signed in and the Facebook user is stored;
// a failed or cancelled sign-in aborts the queue.
class TaskUC_FBGetPlayerInfo : public GenericTask<TaskUC_FBGetPlayerInfo> {
    QUILL_COMPONENT(TaskUC_FBGetPlayerInfo)
public:
    CB _onFailCleanUpCB;  // run when the queue is aborted (a bind button's unlock)

    void OnStart() override;
    void OnTerminate() override;
};

}  // namespace Quillamor::Task
