#include "features/wheel/task_uc_wheel_start_spin.h"

#include "features/wheel/ui_popup_wheel.h"

namespace Quillamor::Task {

void TaskUC_WheelStartSpin::OnStart() {
    Task::OnStart();
    if (!_wheelPopupUI) return OnEnd();
    _wheelPopupUI->StartBorderAnimation(quill::engine::Callback<>::Method(this, &TaskUC_WheelStartSpin::OnWheelStopped));
    Task::OnUpdate();
}

void TaskUC_WheelStartSpin::Update() {
    if (_taskState == TaskState::OnUpdate && !_isDone && !_wheelPopupUI) OnEnd();
}

void TaskUC_WheelStartSpin::OnWheelStopped() {
    if (!_isDone) OnEnd();
}

void TaskUC_WheelStartSpin::Fields(quill::engine::FieldVisitor& v) {
    Task::Fields(v);
    v("_wheelPopupUI", _wheelPopupUI);
}

}  // namespace Quillamor::Task
