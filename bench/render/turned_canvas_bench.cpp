// Drawing one 1000 x 500 canvas of N images, each 40 x 40, all upright or all turned by 30
// degrees: the time of a frame, with the per-image cost in the counters.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/world.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_components.h"

namespace {

void BuildCanvas(quill::engine::World& world, int count, float degrees) {
    quill::ui::RegisterComponents(world.registry());
    quill::ui::Input::Of(world).SetScreenSize({1000, 500});
    auto* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<quill::ui::RectTransform>();
    canvas->AddComponent<quill::ui::Canvas>();
    for (int i = 0; i < count; ++i) {
        auto* box = world.CreateObject("Image" + std::to_string(i), canvas);
        auto* rect = box->AddComponent<quill::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->sizeDelta = {40, 40};
        rect->anchoredPosition = {static_cast<float>(30 + (i * 47) % 940), static_cast<float>(30 + (i * 47 / 940 * 43) % 440)};
        box->transform().localEulerAngles.z = degrees;
        box->AddComponent<quill::ui::Image>()->SetColor({1, 0.5f, 0.25f, 0.75f});
    }
    world.Step(1.0f / 60);
}

void DrawCanvas(benchmark::State& state, float degrees) {
    quill::engine::World world;
    BuildCanvas(world, static_cast<int>(state.range(0)), degrees);
    quill::render::FontLibrary fonts;
    quill::render::Frame frame(1000, 500);
    for (auto _ : state) quill::render::RenderUi(world, frame, fonts);
    state.counters["per_image"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrawUprightImages(benchmark::State& state) { DrawCanvas(state, 0); }
void BM_DrawImagesTurned30(benchmark::State& state) { DrawCanvas(state, 30); }
BENCHMARK(BM_DrawUprightImages)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawImagesTurned30)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
