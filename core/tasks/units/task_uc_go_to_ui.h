#pragma once

#include "core/tasks/generic_task.h"
#include "core/ui/view_handler.h"
#include "platform/engine/field_visitor.h"

namespace Quillamor::Task {

// Switches to the screen `_goToUIType` (entered without a record) and ends at once.
class TaskUC_GoToUI : public GenericTask<TaskUC_GoToUI> {
    QUILL_COMPONENT(TaskUC_GoToUI)
public:
    Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType _goToUIType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::None;

    void OnStart() override;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Task
