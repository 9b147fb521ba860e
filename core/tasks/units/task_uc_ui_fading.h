#pragma once

#include <memory>

#include "core/tasks/generic_task.h"
#include "core/ui/view_records.h"

namespace Quillamor::Task {

// Runs a screen fade and ends when the fade reports its end.
class TaskUC_UIFading : public GenericTask<TaskUC_UIFading> {
    QUILL_COMPONENT(TaskUC_UIFading)
public:
    std::shared_ptr<Quillamor::Data::UIs::DataUIFading> _fadingUIData;

    // Takes the fade request and makes its end callback end this unit: the fade-in's, or the
    // fade-out's for a plain fade-out.
    void SetFading(std::shared_ptr<Quillamor::Data::UIs::DataUIFading> fadingUIData);
    // A unit that cannot fade (no request, no view handler) ends at once, so its flow goes on.
    void OnStart() override;
};

}  // namespace Quillamor::Task
