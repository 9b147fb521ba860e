#pragma once

#include "core/popups/pop_up_ui_type.h"
#include "core/tasks/generic_task.h"
#include "platform/engine/field_visitor.h"

namespace Quillamor::Task {

// Asks for the popup `_openPopupUIType` and ends at once: the flow goes on without waiting for
// the popup to open or close.
class TaskUC_OpenUIPopup : public GenericTask<TaskUC_OpenUIPopup> {
    QUILL_COMPONENT(TaskUC_OpenUIPopup)
public:
    Quillamor::Mgrs::PopUpUIType _openPopupUIType = Quillamor::Mgrs::PopUpUIType::None;
    float _delayToShow = 0;  // handed to the popup as its data (a `DataFloat`); no popup reads it

    void OnStart() override;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Task
