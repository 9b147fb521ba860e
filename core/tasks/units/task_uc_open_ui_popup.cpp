#include "core/tasks/units/task_uc_open_ui_popup.h"

#include <memory>

#include "core/framework/data_float.h"
#include "core/tasks/units/ui_handlers_of_scene.h"

namespace Quillamor::Task {

void TaskUC_OpenUIPopup::OnStart() {
    Task::OnStart();
    if (Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = PopupHandlerFor(kTypeName))
        popups->CreateUIPopup(_openPopupUIType, {}, std::make_shared<Quillamor::Data::DataFloat>(_delayToShow), 0, false, false);
    OnEnd();
}

void TaskUC_OpenUIPopup::Fields(quill::engine::FieldVisitor& v) {
    Task::Fields(v);
    v("_openPopupUIType", _openPopupUIType);
    v("_delayToShow", _delayToShow);
}

}  // namespace Quillamor::Task
