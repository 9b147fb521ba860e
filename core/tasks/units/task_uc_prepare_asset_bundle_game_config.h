#pragma once

#include "core/tasks/generic_task.h"

namespace Quillamor::Task {

// Makes sure the game-config bundle is on the device and ends once it is: inside its own start
// when the bundle is cached, else when its download has been saved (failed downloads are retried
// meanwhile).
class TaskUC_PrepareAssetBundleGameConfig : public GenericTask<TaskUC_PrepareAssetBundleGameConfig> {
    QUILL_COMPONENT(TaskUC_PrepareAssetBundleGameConfig)
public:
    void OnStart() override;

private:
    void OnPrepared(float progress, bool isDone);
};

}  // namespace Quillamor::Task
