#pragma once

#include "core/framework/callbacks.h"
#include "core/tasks/generic_task.h"

namespace Quillamor::Task {

// The last loading step of the login screen's queue: calls `_cb` (the finish) and ends. When the
// queue is aborted before it (a sign-in given up, a request given up on "Network Lost") it calls
// `_onAbortedCB` instead, so the screen does not stay in its loading state.
class TaskUC_LoginFinish : public GenericTask<TaskUC_LoginFinish> {
    QUILL_COMPONENT(TaskUC_LoginFinish)
public:
    CB _cb;
    CB _onAbortedCB;

    void OnStart() override;
    void OnTerminate() override;
};

}  // namespace Quillamor::Task
