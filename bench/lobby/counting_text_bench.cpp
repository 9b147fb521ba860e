// Counting texts in one frame: while each counts towards a new amount, and when each is handed
// the target it already has (observers that publish every frame). Per text and frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Texts {
    quill::engine::World world;
    std::vector<UIElement_CountingText*> texts;

    explicit Texts(int count) {
        for (int i = 0; i < count; ++i) {
            quill::engine::GameObject* object = world.CreateObject("Amount");
            auto* text = object->AddComponent<UIElement_CountingText>();
            text->_countingTxt = object->AddComponent<quill::ui::Text>();
            text->_setting._countingTime = 1e9f;  // never ends within the run
            texts.push_back(text);
        }
        world.Step(kFrame);
    }
};

void BM_CountingFrame(benchmark::State& state) {
    Texts scene(static_cast<int>(state.range(0)));
    for (UIElement_CountingText* text : scene.texts) text->SetCountingText("98765432109876543210", true, "");
    for (auto _ : state) scene.world.Step(kFrame);
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));  // texts
}

void BM_SameTargetFrame(benchmark::State& state) {
    Texts scene(static_cast<int>(state.range(0)));
    const std::string target = "98765432109876543210";
    for (UIElement_CountingText* text : scene.texts) {
        text->_setting._countingTime = 0;
        text->SetCountingText(target, true, "");
    }
    scene.world.Step(kFrame);
    for (auto _ : state) {
        for (UIElement_CountingText* text : scene.texts) text->SetCountingText(target, true, "");
        scene.world.Step(kFrame);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));  // texts
}

// The frame loop alone with as many idle components, to set the two against.
void BM_IdleFrame(benchmark::State& state) {
    Texts scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.world.Step(kFrame);
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

BENCHMARK(BM_CountingFrame)->Arg(100);
BENCHMARK(BM_SameTargetFrame)->Arg(100);
BENCHMARK(BM_IdleFrame)->Arg(100);

}  // namespace
