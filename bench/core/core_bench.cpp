#include <benchmark/benchmark.h>

#include "core/debug/debug_mgr.h"
#include "core/tasks/generic_task.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_load_scene.h"
#include "platform/engine/console.h"

using namespace quill::engine;
using namespace Quillamor;

namespace {

class InstantUnit : public Task::GenericTask<InstantUnit> {
    QUILL_COMPONENT(InstantUnit)
public:
    void OnStart() override {
        Task::OnStart();
        OnEnd();
        Task::OnUpdate();
    }
};

// Looking a manager up, as every caller of another subsystem does.
void BM_ManagerInstance(benchmark::State& state) {
    World world;
    world.CreateObject("DebugMgr")->AddComponent<Mgrs::DebugMgr>();
    world.CreateObject("TaskMgr")->AddComponent<Task::TaskMgr>();
    for (auto _ : state) benchmark::DoNotOptimize(Task::TaskMgr::instance());
}
BENCHMARK(BM_ManagerInstance);

// A log call whose category is switched off: the common case of verbose request logging.
void BM_LogSwitchedOffCategory(benchmark::State& state) {
    World world;
    auto* debug = world.CreateObject("DebugMgr")->AddComponent<Mgrs::DebugMgr>();
    debug->turnOffAllChecking();
    for (auto _ : state) debug->Log(Mgrs::DebugMsgCategory::ServerAPI, "GET slot/api/player");
}
BENCHMARK(BM_LogSwitchedOffCategory);

// Queues of N instant tasks run to the end; items are tasks, so the figure is a per-task cost
// including the frames the runtime spends between batches.
void BM_QueueOfInstantTasks(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    World world;
    auto* mgr = world.CreateObject("TaskMgr")->AddComponent<Task::TaskMgr>();
    for (auto _ : state) {
        Task::TaskQueue* queue = Task::TaskQueue::CreateTaskQueue("Bench");
        for (int i = 0; i < n; ++i) {
            InstantUnit* unit = InstantUnit::CreateTask("Unit");
            unit->_taskType = Task::TaskType::Sequential;
            queue->AddtoQueue(unit, {}, -1);
        }
        mgr->CreateSequentialTask(queue);
        for (int frame = 0; frame < n + 6; ++frame) world.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_QueueOfInstantTasks)->Arg(20);

// One frame of a world whose task record keeps N finished room-scene units, each of which still
// looks at its scene operation every frame; against N = 0 it gives the per-frame cost per unit.
void BM_FrameWithFinishedSceneUnits(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    Console::SetEcho(false);
    World world;
    auto* mgr = world.CreateObject("TaskMgr")->AddComponent<Task::TaskMgr>();
    for (int i = 0; i < n; ++i) {
        Task::TaskQueue* queue = Task::TaskQueue::CreateTaskQueue("Leave Room");
        auto* unit = Task::TaskUC_LoadScene::CreateTask("Load Scene");  // nothing loaded: it ends at once
        unit->_taskType = Task::TaskType::Sequential;
        queue->AddtoQueue(unit, {}, -1);
        mgr->CreateSequentialTask(queue);
    }
    for (int frame = 0; frame < 12 * n + 10; ++frame) world.Step(0.016f);
    for (auto _ : state) world.Step(0.016f);
    Console::SetEcho(true);
}
BENCHMARK(BM_FrameWithFinishedSceneUnits)->Arg(0)->Arg(30);

}  // namespace
