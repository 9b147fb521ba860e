#include <benchmark/benchmark.h>

#include "platform/engine/world.h"

using namespace quill::engine;

namespace {

class Spinner : public Component {
    QUILL_COMPONENT(Spinner)
public:
    float angle = 0;

protected:
    void Update() override { angle += world().clock().deltaTime * 90.0f; }
};

class Waiter : public Component {
    QUILL_COMPONENT(Waiter)
public:
    Routine WaitLong() { co_await WaitForSeconds{1e9f}; }
    Routine EveryFrame() {
        for (;;) co_await NextFrame{};
    }
};

// One frame with N components updating, spread over objects of a few components each.
void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    World world;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; i += 4) {
        GameObject* o = world.CreateObject("o");
        for (int k = 0; k < 4; ++k) o->AddComponent<Spinner>();
    }
    world.Step(0.016f);
    for (auto _ : state) world.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000);

// One frame with N routines waiting for seconds (the common case: timers that are not due).
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    World world;
    const auto n = static_cast<int>(state.range(0));
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    for (int i = 0; i < n; ++i) w->StartRoutine(w->WaitLong());
    for (auto _ : state) world.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000);

// One frame with N routines resumed every frame.
void BM_FrameWithResumingRoutines(benchmark::State& state) {
    World world;
    const auto n = static_cast<int>(state.range(0));
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    for (int i = 0; i < n; ++i) w->StartRoutine(w->EveryFrame());
    for (auto _ : state) world.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithResumingRoutines)->Arg(10000);

}  // namespace
