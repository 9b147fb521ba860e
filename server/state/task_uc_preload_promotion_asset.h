#pragma once

#include "core/framework/callbacks.h"
#include "core/tasks/generic_task.h"
#include "platform/engine/field_visitor.h"

namespace Quillamor::Task {

// The loading step that downloads the promotion pictures and music; it reports its progress
// between the two shares of the loading bar and ends when the promotion manager is done.
class TaskUC_PreloadPromotionAsset : public GenericTask<TaskUC_PreloadPromotionAsset> {
    QUILL_COMPONENT(TaskUC_PreloadPromotionAsset)
public:
    CBWithFloat progressCB;
    float fromProgress = 0;
    float toProgress = 0;

    void OnStart() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Task
