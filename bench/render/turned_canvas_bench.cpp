// Drawing one 1000 x 500 canvas of N images, each 40 x 40, all upright or all turned by 30
// degrees, on the canvas or under a mask over half of it: the time of a frame, with the per-image
// cost in the counters.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/world.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_components.h"

namespace {

// The left half of the canvas, masking what lies below it.
quill::engine::GameObject* LeftHalfMask(quill::engine::GameObject* canvas) {
    auto* mask = canvas->world().CreateObject("Mask", canvas);
    auto* rect = mask->AddComponent<quill::ui::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0.5f, 1};
    rect->sizeDelta = {0, 0};
    mask->AddComponent<quill::ui::RectMask2D>();
    return mask;
}

void BuildCanvas(quill::engine::World& world, int count, float degrees, bool masked) {
    quill::ui::RegisterComponents(world.registry());
    quill::ui::Input::Of(world).SetScreenSize({1000, 500});
    auto* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<quill::ui::RectTransform>();
    canvas->AddComponent<quill::ui::Canvas>();
    auto* parent = masked ? LeftHalfMask(canvas) : canvas;
    for (int i = 0; i < count; ++i) {
        auto* box = world.CreateObject("Image" + std::to_string(i), parent);
        auto* rect = box->AddComponent<quill::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->sizeDelta = {40, 40};
        rect->anchoredPosition = {static_cast<float>(30 + (i * 47) % 940), static_cast<float>(30 + (i * 47 / 940 * 43) % 440)};
        box->transform().localEulerAngles.z = degrees;
        box->AddComponent<quill::ui::Image>()->SetColor({1, 0.5f, 0.25f, 0.75f});
    }
    world.Step(1.0f / 60);
}

void DrawCanvas(benchmark::State& state, float degrees, bool masked = false) {
    quill::engine::World world;
    BuildCanvas(world, static_cast<int>(state.range(0)), degrees, masked);
    quill::render::FontLibrary fonts;
    quill::render::Frame frame(1000, 500);
    for (auto _ : state) quill::render::RenderUi(world, frame, fonts);
    state.counters["per_image"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrawUprightImages(benchmark::State& state) { DrawCanvas(state, 0); }
void BM_DrawImagesTurned30(benchmark::State& state) { DrawCanvas(state, 30); }
void BM_DrawMaskedUprightImages(benchmark::State& state) { DrawCanvas(state, 0, true); }
void BM_DrawMaskedImagesTurned30(benchmark::State& state) { DrawCanvas(state, 30, true); }
BENCHMARK(BM_DrawUprightImages)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawImagesTurned30)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMaskedUprightImages)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMaskedImagesTurned30)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
