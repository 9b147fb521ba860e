/*
 * Checks what the task manager keeps and reports around a queue's run: the handler's name and
 * place in the tree, the trimming of finished records, progress callbacks and refused input.
 * `Runtime` holds a world with a manager; `HandOver` gives it a queue that finishes without
 * outside help, and `Frames` moves time on. A handler travels from the pending root to the
 * operating root and on to the finished root, where it stays until it is trimmed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "platform/engine/console.h"
#include "step_unit.h"

using namespace quill::engine;
using namespace Quillamor;

namespace {

// A world with the task manager.
struct Runtime {
    World world;
    // Must stay below `world`: members are initialized in the order they are declared, and this
    // one uses it.
    Task::TaskMgr* mgr = world.CreateObject("TaskMgr")->AddComponent<Task::TaskMgr>();

    // Hands over a queue of one task that ends inside its start; returns the handler's object.
    ObjectRef HandOver(const std::string& name) {
        Task::TaskQueue* queue = Task::TaskQueue::CreateTaskQueue(name);
        StepUnit* unit = StepUnit::CreateTask("Task " + name);
        unit->insideStart = StepUnit::Inside::End;
        queue->AddtoQueue(unit, {}, -1);
        mgr->CreateSequentialTask(queue);
        // The queue's parent is the handler that the hand-over created, with the queue and then
        // its tasks beneath it.
        return queue->gameObject()->parent();
    }
    GameObject* Root(std::string_view name) const { return mgr->gameObject()->Find(name); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
    }
};

struct TaskMgrTest : ::testing::Test, Runtime {};

}  // namespace

TEST_F(TaskMgrTest, HandlersAreNumberedInHandOverOrderAndMoveThroughTheTrackRoots) {
    ObjectRef first = HandOver("Enter Game");
    ObjectRef second = HandOver("On Click Login Btn");
    EXPECT_EQ(first->name(), "0 Seq. Task Enter Game");
    EXPECT_EQ(second->name(), "1 Seq. Task On Click Login Btn");
    EXPECT_EQ(first->parent(), Root(Task::TaskMgr::GO_PENDING_MAIN_QUEUE_TRACK_ROOT));
    EXPECT_EQ(first->Find("Enter Game/Task Enter Game")->GetComponent<StepUnit>()->_taskState,
              Task::TaskState::OnInit);

    Frames(1);  // admitted through the gate and straight into the operating list
    EXPECT_EQ(first->parent(), Root(Task::TaskMgr::GO_OPERATING_SEQ_QUEUE_TRACK_ROOT));
    EXPECT_EQ(second->parent(), Root(Task::TaskMgr::GO_PENDING_MAIN_QUEUE_TRACK_ROOT));
    Frames(5);  // done in frame 5, retired through the gate in frame 6 as the second passes it
    EXPECT_EQ(first->parent(), Root(Task::TaskMgr::GO_FINISHED_MAIN_QUEUE_TRACK_ROOT));
    EXPECT_EQ(second->parent(), Root(Task::TaskMgr::GO_OPERATING_SEQ_QUEUE_TRACK_ROOT));
}

TEST(TaskMgrRecord, FinishedRecordIsTrimmedOneHandlerPerFrameOldestFirst) {
    struct Case {
        bool isKeepRecord;
        size_t kept;
    };
    for (const Case& c : {Case{true, 30}, Case{false, 1}}) {
        SCOPED_TRACE(c.isKeepRecord ? "record on" : "record off");
        Runtime r;
        // Above the 35 queues, so nothing is trimmed while they run.
        r.mgr->keepRecordCount = 100;
        std::vector<ObjectRef> handlers;
        for (int i = 0; i < 35; ++i) handlers.push_back(r.HandOver("Q" + std::to_string(i)));
        // A queue takes five frames from admission to done: the first runs from 1 to 5, the second
        // from 6 to 10. The last of 35 is therefore done in frame 175, with two frames to spare.
        r.Frames(35 * 5 + 2);
        for (const ObjectRef& h : handlers) ASSERT_TRUE(h && h->GetComponent<Task::TaskQueueHandler>()->_isDone);

        // Taken while the task is still alive, so that it can show later whether the task went
        // with its handler.
        ObjectRef oldestTask = handlers[0]->Find("Q0/Task Q0");
        ASSERT_TRUE(oldestTask);
        r.mgr->isKeepRecord = c.isKeepRecord;
        r.mgr->keepRecordCount = 30;
        // With the record on, 35 - 30 = 5 handlers go. With it off, the limit of 30 is ignored and
        // 35 - 1 = 34 go, leaving the newest.
        const size_t toDestroy = handlers.size() - c.kept;
        // The two extra frames show that trimming stops at the kept count.
        for (size_t frame = 1; frame <= toDestroy + 2; ++frame) {
            r.Frames(1);
            const size_t gone = std::min(frame, toDestroy);
            // Handlers are listed in hand-over order, so exactly the first `gone` references must
            // be empty: after frame 3 these are 0, 1 and 2.
            for (size_t i = 0; i < handlers.size(); ++i) ASSERT_EQ(!handlers[i], i < gone) << "frame " << frame;
        }
        EXPECT_FALSE(oldestTask);  // a handler goes with its queue and tasks
        EXPECT_EQ(r.Root(Task::TaskMgr::GO_FINISHED_MAIN_QUEUE_TRACK_ROOT)->children().size(), c.kept);
    }
}

TEST_F(TaskMgrTest, ProgressIsReportedAtTheEndOnlyWithACallbackAndAFractionOfZeroOrMore) {
    struct Case {
        const char* what;
        bool withCallback;
        float fraction;
        std::vector<float> reported;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with a NaN are false, so it fails a test for zero or more; a test that only
    // rejected values below zero would let it through.
    const std::vector<Case> cases = {
        {"no callback", false, 0.5f, {}},     {"negative fraction", true, -1.0f, {}}, {"not a number", true, nan, {}},
        {"zero is reported", true, 0, {0}},  {"a share", true, 0.35f, {0.35f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> reported;
        CBWithFloat callback;
        if (c.withCallback) callback += [&](float p) { reported.push_back(p); };
        Task::TaskQueue* queue = Task::TaskQueue::CreateTaskQueue("Login");
        StepUnit* unit = StepUnit::CreateTask("Task APIGetPlayerInfo");
        queue->AddtoQueue(unit, callback, c.fraction);
        mgr->CreateSequentialTask(queue);
        Frames(3);
        // The unit started in the third frame but has not ended, so nothing may be reported yet.
        EXPECT_TRUE(reported.empty());
        unit->OnEnd();
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(unit->ProgressAmount(), c.reported.empty() ? -1.0f : c.reported[0]);
        // The queue is done two frames after the end, so four frames clear it before the next case
        // hands over its own to the same manager.
        Frames(4);
    }
}

TEST_F(TaskMgrTest, MissingTaskOrQueueIsRefusedWithALogLine) {
    ConsoleCapture log;
    Task::TaskQueue* queue = Task::TaskQueue::CreateTaskQueue("Broken");
    queue->AddtoQueue(nullptr, {}, -1);
    // A null queue logs the same "no task" text as the null task above, hence the count of two.
    mgr->CreateSequentialTask(nullptr);
    EXPECT_TRUE(queue->tasks().empty());
    EXPECT_EQ(log.Count("no task"), 2u);
    Frames(3);
    EXPECT_EQ(Root(Task::TaskMgr::GO_OPERATING_SEQ_QUEUE_TRACK_ROOT)->children().size(), 0u);
}
