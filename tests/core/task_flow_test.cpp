/*
 * Plays small scenarios of task queues frame by frame and compares the journal of what happened
 * with an exact schedule. `RunFlow` builds a fresh world with a task manager, turns the tables
 * into queues of `StepUnit`s and hands them all over before the first frame. It then steps 40
 * frames, noting finished handlers and reporting outcomes from outside after each step. The units
 * write their starts and terminations into the same journal, so the comparison covers order as
 * well as frame numbers.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "step_unit.h"

using namespace quill::engine;
using namespace Quillamor;
using Task::TaskType;
using Inside = StepUnit::Inside;

namespace {

// S waits for everything in front of it and opens a new batch. F joins the batch in front, or
// opens its own when it comes first or follows a task that was already done.
constexpr TaskType S = TaskType::Sequential;
constexpr TaskType F = TaskType::Fast;

struct UnitCase {
    std::string name;
    TaskType type;
    Inside inside = Inside::Nothing;
};
struct QueueCase {
    std::string name;
    std::vector<UnitCase> units;
};
// What a unit's work reports after the manager's step of a frame.
struct Outcome {
    int afterFrame;
    std::string unit;
    // False reports a normal end, true a termination.
    bool terminate = false;
};
struct FlowCase {
    const char* what;
    std::vector<QueueCase> queues;  // handed over in this order before the first frame
    std::vector<Outcome> outcomes;
    Journal expected;  // unit starts and terminations, and "<queue> done <frame>" for each handler
};

Journal RunFlow(const FlowCase& c) {
    World world;
    world.CreateObject("TaskMgr")->AddComponent<Task::TaskMgr>();
    auto journal = std::make_shared<Journal>();
    std::map<std::string, Ref<StepUnit>> units;
    std::vector<std::pair<std::string, Ref<Task::TaskQueueHandler>>> handlers;
    for (const QueueCase& q : c.queues) {
        Task::TaskQueue* queue = Task::TaskQueue::CreateTaskQueue(q.name);
        for (const UnitCase& u : q.units) {
            StepUnit* unit = StepUnit::CreateTask(u.name);
            unit->_taskType = u.type;
            unit->insideStart = u.inside;
            // Replaces the journal each unit creates for itself, so that entries from all units of
            // the flow keep their common order.
            unit->journal = journal;
            // Outcomes find their unit by this name, so names must be unique across the queues of
            // one case.
            units[u.name] = unit;
            queue->AddtoQueue(unit, {}, -1);
        }
        Task::TaskMgr::instance()->CreateSequentialTask(queue);
        // Handing over places the queue under a handler object, so the handler is looked up only
        // afterwards.
        handlers.emplace_back(q.name, queue->gameObject()->parent()->GetComponent<Task::TaskQueueHandler>());
    }
    std::map<std::string, bool> reported;
    for (int frame = 1; frame <= 40; ++frame) {
        world.Step(1.0f / 60);
        for (auto& [name, handler] : handlers)
            if (handler && handler->_isDone && !reported[name]) {
                reported[name] = true;
                journal->push_back(name + " done " + std::to_string(frame));
            }
        // Reported once the step is over, so the manager can react in the next frame at the
        // earliest: an end after frame 7 lets the next batch start in frame 8.
        for (const Outcome& o : c.outcomes) {
            if (o.afterFrame != frame) continue;
            StepUnit* unit = units.at(o.unit).Get();
            if (o.terminate) {
                // The qualified call bypasses the override in `StepUnit`, so the report itself
                // writes nothing. The journal entry appears when the manager terminates the unit
                // in the next step: T2 reported after frame 6 gives "T2 terminate 7".
                unit->Task::OnTerminate();
            } else {
                unit->OnEnd();
            }
        }
    }
    return *journal;
}

}  // namespace

TEST(TaskFlow, BatchesStartsTerminationsAndHandOverOrderFollowTheFrameSchedule) {
    // A first batch starts in frame 3. A queue is done two frames after its last end or
    // termination, and the next queue's first batch starts three frames later: A ends in frame 3,
    // Q1 is done in 5 and B starts in 8. A termination also reaches tasks that never started, but
    // not those that had already ended, so T1 has no such entry.
    const std::vector<FlowCase> cases = {
        {"two queues handed over together run one after the other",
         {{"Q1", {{"A", S, Inside::End}}}, {"Q2", {{"B", S, Inside::End}}}},
         {},
         {"A start 3", "Q1 done 5", "B start 8", "Q2 done 10"}},
        {"an empty queue ends on its own", {{"Q", {}}}, {}, {"Q done 5"}},
        {"Fast tasks join the task in front; the next Sequential one waits for all of them",
         {{"Q", {{"A", S}, {"B", F}, {"C", F}, {"D", S}}}},
         {{4, "A"}, {5, "B"}, {7, "C"}, {8, "D"}},
         {"A start 3", "B start 3", "C start 3", "D start 8", "Q done 10"}},
        {"a Fast task in front of a Sequential one runs alone",
         {{"Q", {{"A", F}, {"B", S}}}},
         {{3, "A"}, {4, "B"}},
         {"A start 3", "B start 4", "Q done 6"}},
        {"a task already done when its batch would open is skipped and closes the batch in front",
         {{"Q", {{"A", S}, {"B", S}, {"C", F}}}},
         {{2, "B"}, {3, "A"}, {4, "C"}},
         {"A start 3", "C start 4", "Q done 6"}},
        {"the second of five terminating ends the rest unstarted, then the next queue runs",
         {{"Q1", {{"T1", S}, {"T2", S}, {"T3", S}, {"T4", S}, {"T5", S}}}, {"Q2", {{"N", S, Inside::End}}}},
         {{4, "T1"}, {6, "T2", true}},
         {"T1 start 3", "T2 start 5", "T2 terminate 7", "T3 terminate 7", "T4 terminate 7", "T5 terminate 7",
          "Q1 done 9", "N start 12", "Q2 done 14"}},
        {"a Fast partner terminating ends its whole batch and the rest",
         {{"Q", {{"A", S}, {"B", F}, {"C", F}, {"D", S}}}},
         {{4, "B", true}},
         {"A start 3", "B start 3", "C start 3", "A terminate 5", "B terminate 5", "C terminate 5", "D terminate 5",
          "Q done 7"}},
        {"a termination reported inside OnStart aborts the queue in the next step",
         {{"Q1", {{"A", S, Inside::Terminate}, {"B", S}}}, {"Q2", {{"N", S, Inside::End}}}},
         {},
         {"A start 3", "A terminate 4", "B terminate 4", "Q1 done 6", "N start 9", "Q2 done 11"}},
        {"an end reported inside OnStart is kept",
         {{"Q", {{"A", S, Inside::End}, {"B", S, Inside::End}}}},
         {},
         {"A start 3", "B start 4", "Q done 6"}},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunFlow(c), c.expected);
    }
}
