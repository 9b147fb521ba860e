// The layout resizers in one frame, each over 20 children: per resizer and frame, against the
// frame loop with the same objects and no resizer; "allocs" counts the heap allocations a frame
// makes (the resizers make none, so both read the same).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "lobby/widgets/ui_content_resizer.h"
#include "lobby/widgets/ui_linear_content_resizer.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/rect_transform.h"

// The counting operators below pair malloc with free themselves; the compiler, seeing only the
// replaced delete inlined into library code, would take them for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<int64_t> gAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kChildren = 20;
constexpr int kResizers = 50;

enum Kind { kNone, kGrid, kRow, kColumn };

struct Scene {
    quill::engine::World world;

    explicit Scene(Kind kind) {
        for (int i = 0; i < kResizers; ++i) {
            quill::engine::GameObject* content = world.CreateObject("Content");
            content->AddComponent<quill::ui::RectTransform>();
            if (kind == kGrid) {
                auto* grid = content->AddComponent<quill::ui::GridLayoutGroup>();
                grid->constraint = quill::ui::GridLayoutGroup::Constraint::FixedColumnCount;
                grid->constraintCount = 4;
                content->AddComponent<UIContentResizer>();
            } else if (kind == kRow) {
                content->AddComponent<UIHorizontalContentResizer>()->_layoutGroup = content->AddComponent<quill::ui::HorizontalLayoutGroup>();
            } else if (kind == kColumn) {
                content->AddComponent<UIVerticalContentResizer>()->_layoutGroup = content->AddComponent<quill::ui::VerticalLayoutGroup>();
            }
            for (int c = 0; c < kChildren; ++c) world.CreateObject("Item", content)->AddComponent<quill::ui::RectTransform>();
        }
        world.Step(kFrame);
    }
};

void BM_ResizerFrame(benchmark::State& state) {
    Scene scene(static_cast<Kind>(state.range(0)));
    const int64_t before = gAllocations;
    for (auto _ : state) scene.world.Step(kFrame);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(int64_t(state.iterations()) * kResizers);  // resizers (or plain contents)
}

BENCHMARK(BM_ResizerFrame)->ArgName("kind")->Arg(kNone)->Arg(kGrid)->Arg(kRow)->Arg(kColumn);

}  // namespace
