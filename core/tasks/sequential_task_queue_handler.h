#pragma once

#include <vector>

#include "core/tasks/generic_task_queue_handler.h"
#include "core/tasks/task.h"
#include "platform/engine/handles.h"

namespace Quillamor::Task {

// Runs its queue batch after batch: a batch is the first unfinished task plus the unfinished
// `Fast` tasks directly behind it. The next batch starts in the step that sees the current one
// done; a task in state `OnTerminate` aborts the whole queue.
class SequentialTaskQueueHandler : public GenericTaskQueueHandler<SequentialTaskQueueHandler> {
    QUILL_COMPONENT(SequentialTaskQueueHandler)
public:
    std::vector<quill::engine::Ref<Task>> _curTaskList;  // the current batch

    // Starts the next batch.
    void OnStart() override;
    void OnUpdate() override;
    bool IsAllTasksDone() override;

private:
    // Ends every unfinished task of the queue through its `OnTerminate`.
    void TerminateUnfinished();
};

}  // namespace Quillamor::Task
