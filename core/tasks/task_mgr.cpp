/*
 * Queues flows and runs them one at a time, a step per frame. A new handler waits in the pending
 * main queue until PassGate lets it through to the pending sequential queue, from where
 * StepSequential takes it into the operating list. When its _isDone is set it goes to the finished
 * record, and the next PassGate opens the gate for the following queue. Handlers are held by refs
 * that read as null once the object is gone, so the steps drop or skip such entries.
 */
#include "core/tasks/task_mgr.h"

#include <string>

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::Task {

using quill::engine::GameObject;
using quill::engine::ObjectRef;

void TaskMgr::Awake() {
    Singleton::Awake();
    // An instance that did not become the registered one builds no track roots.
    if (!IsRegistered()) return;
    auto makeRoot = [this](std::string_view name) -> ObjectRef {
        return world().CreateObject(std::string(name), gameObject());
    };
    _finishedMainQTrackRoot = makeRoot(GO_FINISHED_MAIN_QUEUE_TRACK_ROOT);
    _pendingMainQTrackRoot = makeRoot(GO_PENDING_MAIN_QUEUE_TRACK_ROOT);
    _operatingSequentialQTrackRoot = makeRoot(GO_OPERATING_SEQ_QUEUE_TRACK_ROOT);
    _pendingSequentialQTrackRoot = makeRoot(GO_PENDING_SEQ_QUEUE_TRACK_ROOT);
}

void TaskMgr::CreateSequentialTask(TaskQueue* taskQueue) {
    if (taskQueue == nullptr) {
        quill::engine::Console::Error("TaskMgr: no task queue to run");
        return;
    }
    // The first queue handed over, if its object is named Intro, gives "0 Seq. Task Intro".
    std::string name = std::to_string(_taskIndex) + " Seq. Task " + taskQueue->gameObject()->name();
    auto* handler = SequentialTaskQueueHandler::CreateQueueHandlerObj(
        std::move(name), taskQueue, TaskQueueHandlerType::Sequential, _pendingMainQTrackRoot.Get());
    _pendingMainQueue.emplace_back(handler);
    ++_taskIndex;
}

void TaskMgr::Update() {
    ClearRecord();
    // The gate comes before the stepping, so after a handler ends in one frame, the next queue
    // enters the operating list in the following frame and takes its first step in the frame after
    // that.
    PassGate();
    StepSequential();
    RefreshCounts();
}

void TaskMgr::ClearRecord() {
    const int64_t kept = isKeepRecord ? keepRecordCount : 1;
    // At most one handler goes per frame: with 30 kept, the 31st to finish pushes out the oldest.
    // With the record off, the latest one still stays.
    if (static_cast<int64_t>(_finishedMainQueue.size()) <= kept) return;
    HandlerRef oldest = _finishedMainQueue.front();
    _finishedMainQueue.pop_front();
    if (oldest) world().Destroy(oldest->gameObject());
}

void TaskMgr::PassGate() {
    // A handler destroyed while it held the gate reads as null here, which opens the gate too.
    if (_curMainTaskQueueHandler && _curMainTaskQueueHandler->_isDone) {
        MoveUnder(_curMainTaskQueueHandler, _finishedMainQTrackRoot);
        _curMainTaskQueueHandler = {};
    }
    if (_curMainTaskQueueHandler) return;
    // A handler whose object is gone before its turn has nothing left to run.
    while (!_pendingMainQueue.empty() && !_pendingMainQueue.front()) _pendingMainQueue.pop_front();
    if (_pendingMainQueue.empty()) return;
    _curMainTaskQueueHandler = _pendingMainQueue.front();
    _pendingMainQueue.pop_front();
    // The handler is now both in this queue and in the gate; the gate's ref stays until _isDone is
    // seen, which keeps later queues waiting.
    _pendingSequentialQueue.push_back(_curMainTaskQueueHandler);
    MoveUnder(_curMainTaskQueueHandler, _pendingSequentialQTrackRoot);
}

void TaskMgr::StepHandler(SequentialTaskQueueHandler& handler) {
    // One hook runs per call and the hooks themselves set the next state, so init, start, update
    // and end fall in separate frames.
    switch (handler._taskQHandlerState) {
        case TaskQueueHandlerState::OnInit: handler.OnInit(); break;
        case TaskQueueHandlerState::OnStart: handler.OnStart(); break;
        case TaskQueueHandlerState::OnUpdate: handler.OnUpdate(); break;
        case TaskQueueHandlerState::OnEnd: handler.OnEnd(); break;
        case TaskQueueHandlerState::OnDead: break;
    }
}

void TaskMgr::StepSequential() {
    for (size_t i = 0; i < _operatingSequentialList.size(); ++i)
        if (SequentialTaskQueueHandler* handler = _operatingSequentialList[i].Get()) StepHandler(*handler);

    // Must come before the _isDone check below, which dereferences each entry left.
    std::erase_if(_operatingSequentialList, [](const HandlerRef& h) { return !h; });
    if (_operatingSequentialList.empty()) {
        while (!_pendingSequentialQueue.empty() && !_pendingSequentialQueue.front()) _pendingSequentialQueue.pop_front();
        if (_pendingSequentialQueue.empty()) return;
        _operatingSequentialList.push_back(_pendingSequentialQueue.front());
        _pendingSequentialQueue.pop_front();
        MoveUnder(_operatingSequentialList.back(), _operatingSequentialQTrackRoot);
        // The new handler is not stepped until the next frame.
        return;
    }
    std::erase_if(_operatingSequentialList, [this](const HandlerRef& h) {
        if (!h->_isDone) return false;
        // Only the list entry moves now; PassGate moves the object under the finished root in the
        // next frame.
        _finishedMainQueue.push_back(h);
        return true;
    });
}

void TaskMgr::MoveUnder(const HandlerRef& handler, const ObjectRef& root) {
    if (handler) handler->gameObject()->SetParent(root.Get());
}

void TaskMgr::RefreshCounts() {
    // These copies exist for Fields, which visits plain counts rather than the containers, and
    // they are as fresh as the last Update.
    _finishedMainQueueCount = static_cast<int32_t>(_finishedMainQueue.size());
    _pendingMainQueueCount = static_cast<int32_t>(_pendingMainQueue.size());
    _operatingSequentialListCount = static_cast<int32_t>(_operatingSequentialList.size());
    _pendingSequentialQueueCount = static_cast<int32_t>(_pendingSequentialQueue.size());
}

void TaskMgr::Fields(quill::engine::FieldVisitor& v) {
    v("isKeepRecord", isKeepRecord);
    v("keepRecordCount", keepRecordCount);
    v("_taskIndex", _taskIndex);
    v("_finishedMainQueueCount", _finishedMainQueueCount);
    v("_pendingMainQueueCount", _pendingMainQueueCount);
    v("_operatingSequentialListCount", _operatingSequentialListCount);
    v("_pendingSequentialQueueCount", _pendingSequentialQueueCount);
}

}  // namespace Quillamor::Task
