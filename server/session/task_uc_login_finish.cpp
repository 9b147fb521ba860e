#include "server/session/task_uc_login_finish.h"

namespace Quillamor::Task {

void TaskUC_LoginFinish::OnStart() {
    Task::OnStart();
    if (_cb) _cb();
    OnEnd();
}

void TaskUC_LoginFinish::OnTerminate() {
    Task::OnTerminate();
    if (_onAbortedCB) _onAbortedCB();
}

}  // namespace Quillamor::Task
