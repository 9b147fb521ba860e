#pragma once

#include "core/tasks/generic_task.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {
class UIPopupWheel;
}

namespace Quillamor::Task {

// Turns the wheel (`UIPopupWheel::TaskUC_WheelStartSpin`): starts its turn and ends when the
// wheel has stopped, or as soon as the wheel is gone (closed mid-turn), so the flows behind it
// never wait for a wheel that will not stop.
class TaskUC_WheelStartSpin : public GenericTask<TaskUC_WheelStartSpin> {
    QUILL_COMPONENT(TaskUC_WheelStartSpin)
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupWheel> _wheelPopupUI;

    void OnStart() override;
    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    void OnWheelStopped();
};

}  // namespace Quillamor::Task
