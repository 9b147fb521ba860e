#pragma once

#include "core/framework/callbacks.h"
#include "core/tasks/generic_task.h"
#include "platform/sdk/apple_sign_in.h"

namespace Quillamor::Task {

// The Apple sign-in step: ends once the Apple user is kept by the Apple login manager; a failed or
// cancelled sign-in aborts the queue.
class TaskUC_AppleLoginGetPlayerInfo : public GenericTask<TaskUC_AppleLoginGetPlayerInfo> {
    QUILL_COMPONENT(TaskUC_AppleLoginGetPlayerInfo)
public:
    CB _onFailCleanUpCB;  // run when the queue is aborted

    void OnStart() override;
    void OnTerminate() override;
    void OnLogin(const quill::sdk::AppleSignInResult& args);
};

}  // namespace Quillamor::Task
