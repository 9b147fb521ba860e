#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "core/framework/singleton.h"
#include "core/tasks/sequential_task_queue_handler.h"
#include "core/tasks/task_queue.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"

namespace Quillamor::Task {

// Runs the flows: queues handed over with `CreateSequentialTask` run one at a time, in hand-over
// order, and the running queue's handler moves on by one handler state per frame. Finished
// handlers stay as a record of the last `keepRecordCount` queues.
//
// A handler's object moves through the four track roots under the manager's object: pending
// main -> pending sequential -> operating -> finished.
class TaskMgr : public Quillamor::Frameworks::Singleton<TaskMgr> {
    QUILL_COMPONENT(TaskMgr)
public:
    static constexpr std::string_view GO_FINISHED_MAIN_QUEUE_TRACK_ROOT = "Finished Main Queue Track Root";
    static constexpr std::string_view GO_PENDING_MAIN_QUEUE_TRACK_ROOT = "Pending Main Queue Track Root";
    static constexpr std::string_view GO_OPERATING_SEQ_QUEUE_TRACK_ROOT = "Operating Sequential Queue Track Root";
    static constexpr std::string_view GO_PENDING_SEQ_QUEUE_TRACK_ROOT = "Pending Sequential Queue Track Root";

    bool isKeepRecord = true;
    int32_t keepRecordCount = 30;

    // Hands over a complete queue; it runs after every queue handed over before it.
    void CreateSequentialTask(TaskQueue* taskQueue);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    // Creates the track roots at once, so a queue handed over before the manager's first frame
    // already has its place.
    void Awake() override;
    // One step: clear the record, pass the gate, step the running handler.
    void Update() override;

private:
    using HandlerRef = quill::engine::Ref<SequentialTaskQueueHandler>;

    void ClearRecord();
    void PassGate();
    void StepSequential();
    void RefreshCounts();
    static void StepHandler(SequentialTaskQueueHandler& handler);
    static void MoveUnder(const HandlerRef& handler, const quill::engine::ObjectRef& root);

    quill::engine::ObjectRef _finishedMainQTrackRoot;
    quill::engine::ObjectRef _pendingMainQTrackRoot;
    quill::engine::ObjectRef _operatingSequentialQTrackRoot;
    quill::engine::ObjectRef _pendingSequentialQTrackRoot;
    HandlerRef _curMainTaskQueueHandler;  // holds the one-at-a-time gate
    std::deque<HandlerRef> _finishedMainQueue;
    std::deque<HandlerRef> _pendingMainQueue;
    std::vector<HandlerRef> _operatingSequentialList;
    std::deque<HandlerRef> _pendingSequentialQueue;
    int64_t _taskIndex = 0;
    int32_t _finishedMainQueueCount = 0;
    int32_t _pendingMainQueueCount = 0;
    int32_t _operatingSequentialListCount = 0;
    int32_t _pendingSequentialQueueCount = 0;
};

}  // namespace Quillamor::Task
