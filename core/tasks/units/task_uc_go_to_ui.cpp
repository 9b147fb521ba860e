#include "core/tasks/units/task_uc_go_to_ui.h"

#include "core/tasks/units/ui_handlers_of_scene.h"

namespace Quillamor::Task {

void TaskUC_GoToUI::OnStart() {
    Task::OnStart();
    if (Quillamor::Mgrs::UIMgr_UIViewHandler* views = ViewHandlerFor(kTypeName)) views->GoToCorrespondingUI(_goToUIType, nullptr);
    OnEnd();
}

void TaskUC_GoToUI::Fields(quill::engine::FieldVisitor& v) {
    Task::Fields(v);
    v("_goToUIType", _goToUIType);
}

}  // namespace Quillamor::Task
