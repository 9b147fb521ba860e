// The win popups' count in the frame loop: one frame of an amount counting up (its share of the
// amount at the frame's time, written with "N0"), for an amount of nine digits and one of 20, set
// against one frame of a world whose label shows the amount already (the count is over).
#include <benchmark/benchmark.h>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_components.h"
#include "slot_room/popups/ui_popup_win_effect_animating_text.h"

namespace {

using quill::data::Decimal;

void CountFrames(benchmark::State& state, const char* amount, bool counting) {
    quill::engine::World world;
    quill::ui::RegisterComponents(world.registry());
    quill::engine::GameObject* label = world.CreateObject("Amount");
    auto* count = label->AddComponent<Quillamor::UIs::UIPopupWinEffect_AnimatingText>();
    count->_payAmountTxt = label->AddComponent<quill::ui::Text>();
    world.Step(1.0f / 60);
    for (auto _ : state) {
        if (!count->_isInited && counting) count->Init(Decimal::Parse(amount).value(), 1.5f);
        world.Step(1.0f / 60);
        benchmark::DoNotOptimize(count->_payAmountTxt->text.data());
    }
}

void BM_WinCountFrame9Digits(benchmark::State& state) { CountFrames(state, "123456789", true); }
void BM_WinCountFrame20Digits(benchmark::State& state) { CountFrames(state, "98765432109876543210", true); }
void BM_WinCountFrameOver(benchmark::State& state) { CountFrames(state, "98765432109876543210", false); }

}  // namespace

BENCHMARK(BM_WinCountFrame9Digits);
BENCHMARK(BM_WinCountFrame20Digits);
BENCHMARK(BM_WinCountFrameOver);
