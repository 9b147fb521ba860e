#include "core/tasks/units/task_uc_carrier.h"

namespace Quillamor::Task {

void TaskUC_Carrier::OnStart() {
    Task::OnStart();
    if (delayOnStart < 0) delayOnStart = 0;
    StartRoutine(CarryOut(delayOnStart));
}

void TaskUC_Carrier::OnTerminate() {
    Task::OnTerminate();
    StopAllRoutines();
    if (_onAbortedCB) _onAbortedCB();
}

quill::engine::Routine TaskUC_Carrier::CarryOut(float delay) {
    co_await quill::engine::WaitForSeconds{delay};
    if (_cb) _cb();
    OnEnd();
}

void TaskUC_Carrier::Fields(quill::engine::FieldVisitor& v) {
    Task::Fields(v);
    v("delayOnStart", delayOnStart);
}

}  // namespace Quillamor::Task
