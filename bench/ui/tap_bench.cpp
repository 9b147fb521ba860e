// Cost of taps at a point over a screen of many buttons: three layered canvases, 1,000 buttons
// in grids, each with an image and a label. Read the per_button counter as time per button.
#include <benchmark/benchmark.h>

#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_updater.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/raycast.h"
#include "platform/ui/tap.h"
#include "platform/ui/text.h"

using namespace quill::engine;
using namespace quill::ui;

namespace {

constexpr int kButtons = 1000;
constexpr int kLayers = 3;

// The world and its click counter for one benchmark run. The button handlers capture this object's
// address, so a Screen must stay where it was built; the benchmarks keep it as a local and don't
// copy or move it.
struct Screen {
    World world;
    int clicks = 0;

    Screen() {
        Console::SetEcho(false);
        Input::Of(world).SetScreenSize({1920, 1080});
        for (int layer = 0; layer < kLayers; ++layer) {
            GameObject* canvas = world.CreateObject("Layer" + std::to_string(layer));
            canvas->AddComponent<RectTransform>();
            canvas->AddComponent<Canvas>()->sortingOrder = layer;
            canvas->AddComponent<GraphicRaycaster>();
            GameObject* grid = world.CreateObject("Grid", canvas);
            auto* rect = grid->AddComponent<RectTransform>();
            // Stretched over its parent, the grid gets the full 1920 units of width, and cells of
            // 60 then make the 32 columns that kPoint counts on. Changing the screen or cell size
            // means working out kPoint again.
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->sizeDelta = {0, 0};
            auto* layout = grid->AddComponent<GridLayoutGroup>();
            layout->cellSize = {60, 30};
            // The remainder goes to the lowest layers: 1000 over 3 gives 334, 333 and 333 buttons.
            int count = kButtons / kLayers + (layer < kButtons % kLayers ? 1 : 0);
            for (int i = 0; i < count; ++i) {
                GameObject* o = world.CreateObject("Button", grid);
                o->AddComponent<RectTransform>();
                o->AddComponent<Image>();
                o->AddComponent<Button>()->onClick += [this] { ++clicks; };
                GameObject* label = world.CreateObject("Label", o);
                auto* fill = label->AddComponent<RectTransform>();
                fill->anchorMin = {0, 0};
                fill->anchorMax = {1, 1};
                fill->sizeDelta = {0, 0};
                label->AddComponent<Text>()->text = "Play";
            }
        }
        world.Step(1.0f / 60);
    }
};

// The centre of the last button of the top layer (333 buttons, 32 to a row of the grid): every
// graphic is tested before it is found.
const Vec2 kPoint{12 * 60 + 30, 1080 - (10 * 30 + 15)};

void SetPerButton(benchmark::State& state) {
    // The rate counts 1000 buttons for each iteration, and inverting it gives time per button: an
    // iteration of 1 ms reads as 1 microsecond.
    state.counters["per_button"] =
        benchmark::Counter(kButtons, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameWithTapAtPoint(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        TapAt(screen.world, kPoint);
        screen.world.Step(1.0f / 60);
    }
    // Exactly one click must arrive per iteration, by the end of that iteration's Step, or the
    // timing is rejected.
    if (screen.clicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap missed the button");
    SetPerButton(state);
}
BENCHMARK(BM_FrameWithTapAtPoint);

void BM_HitTest(benchmark::State& state) {
    Screen screen;
    Button* hit = nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(hit = ButtonAt(screen.world, kPoint));
    // Button, then grid, then canvas: the second parent names the layer, and Layer2 has the
    // highest sortingOrder.
    if (hit == nullptr || hit->gameObject()->parent()->parent()->name() != "Layer2") state.SkipWithError("missed the button");
    SetPerButton(state);
}
BENCHMARK(BM_HitTest);

// Nothing on the screen changes between iterations, so this times repeated updates of a screen
// that stays the same.
void BM_UpdateCanvases(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) UpdateCanvases(screen.world);
    SetPerButton(state);
}
BENCHMARK(BM_UpdateCanvases);

}  // namespace
