#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/world.h"
#include "platform/tween/shortcuts.h"

using namespace quill;

namespace {

// One frame of N running tweens: endless yoyo moves on N objects, so the count holds steady.
void BM_FrameWithRunningTweens(benchmark::State& state) {
    engine::World world;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* o = world.CreateObject("o");
        tween::LocalMoveX(o, 100, 1).SetLoops(-1, tween::LoopType::Yoyo).SetEase(tween::Ease::InOutQuad);
    }
    world.Step(0.016f);
    for (auto _ : state) world.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(10000);

// The same over plain floats, without transform look-ups.
void BM_FrameWithRunningFloatTweens(benchmark::State& state) {
    engine::World world;
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<float> values(n);
    for (float& v : values)
        tween::To<float>({}, [&v] { return v; }, [&v](float x) { v = x; }, 1, 1).SetLoops(-1, tween::LoopType::Yoyo);
    world.Step(0.016f);
    for (auto _ : state) world.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_FrameWithRunningFloatTweens)->Arg(10000);

}  // namespace
