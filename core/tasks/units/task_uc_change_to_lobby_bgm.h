#pragma once

#include "core/tasks/generic_task.h"

namespace Quillamor::Task {

// Starts the lobby music and the lobby ambience, and ends at once.
class TaskUC_ChangeToLobbyBGM : public GenericTask<TaskUC_ChangeToLobbyBGM> {
    QUILL_COMPONENT(TaskUC_ChangeToLobbyBGM)
public:
    void OnStart() override;
};

}  // namespace Quillamor::Task
