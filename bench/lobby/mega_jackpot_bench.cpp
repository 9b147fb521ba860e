// The mega-jackpot counter on the frame loop: frames of one fixed step with a counter of eight
// cells and its sprite row, at rest (the lobby's usual state) and while it climbs towards a new
// amount with its cells rolling, against the same frames without the counter; per frame.
#include <string>

#include <benchmark/benchmark.h>

#include "lobby/widgets/image_number_text.h"
#include "lobby/widgets/image_text_handler.h"
#include "lobby/widgets/mega_jackpot_counter.h"
#include "lobby/widgets/register_mega_jackpot_widgets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_components.h"

namespace {

constexpr float kFrame = 0.02f;
constexpr int kCells = 8;

struct Scene {
    quill::engine::World world;
    MegaJackpotCounter* counter = nullptr;

    explicit Scene(bool withCounter) {
        quill::ui::RegisterComponents(world.registry());
        Quillamor::UIs::RegisterMegaJackpotWidgetComponents(world);
        world.CreateObject("Other")->AddComponent<quill::ui::Image>();
        if (!withCounter) return;
        counter = world.CreateObject("Counter")->AddComponent<MegaJackpotCounter>();
        auto* row = world.CreateObject("SpriteRow")->AddComponent<ImageTextHandler>();
        for (int i = 0; i < kCells; ++i) {
            quill::engine::GameObject* object = world.CreateObject("Cell", counter->gameObject());
            auto* cell = object->AddComponent<MegaJackpotCounterString>();
            cell->textA = world.CreateObject("TextA", object)->AddComponent<quill::ui::Text>();
            cell->textB = world.CreateObject("TextB", object)->AddComponent<quill::ui::Text>();
            cell->pos_display = world.CreateObject("Display", object);
            cell->pos_start = world.CreateObject("Start", object);
            cell->pos_end = world.CreateObject("End", object);
            counter->countList.push_back(cell);
            auto* character = world.CreateObject("Char", row->gameObject())->AddComponent<ImageNumberText>();
            character->textImg = world.CreateObject("Glyph", character->gameObject())->AddComponent<quill::ui::Image>();
            row->textList.push_back(character);
        }
        world.Step(kFrame);
    }
};

void Frames(benchmark::State& state, bool withCounter, bool climbing) {
    Scene scene(withCounter);
    // A climb of about 700 steps to 50,000,000, then a fall to 1000 in one step, over and over.
    for (auto _ : state) {
        MegaJackpotCounter* counter = scene.counter;
        if (climbing && counter->currAmount == counter->displayAmount)
            counter->setValue(counter->currAmount == quill::data::Decimal(1000) ? 50000000 : 1000);
        scene.world.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FrameWithoutCounter(benchmark::State& state) { Frames(state, false, false); }
void BM_FrameWithCounterAtRest(benchmark::State& state) { Frames(state, true, false); }
void BM_FrameWithCounterClimbing(benchmark::State& state) { Frames(state, true, true); }

BENCHMARK(BM_FrameWithoutCounter);
BENCHMARK(BM_FrameWithCounterAtRest);
BENCHMARK(BM_FrameWithCounterClimbing);

}  // namespace
