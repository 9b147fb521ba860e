// The tournament panel in the frame loop: one frame of its pot counting up to a pot beyond single
// precision (its share of the pot at the frame's time, written with "N0"), set against one frame
// whose pot shows already.
#include <benchmark/benchmark.h>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_components.h"
#include "slot_room/panels/ui_in_game_jackpot_n_ranking.h"

namespace {

void PotFrames(benchmark::State& state, bool counting) {
    quill::engine::World world;
    quill::ui::RegisterComponents(world.registry());
    quill::engine::GameObject* object = world.CreateObject("UIInGameJackpotNRanking");
    auto* panel = object->AddComponent<Quillamor::UIs::UIInGameJackpotNRanking>();
    panel->_jackPotTxt = object->AddComponent<quill::ui::Text>();
    world.Step(1.0f / 60);
    for (auto _ : state) {
        if (counting && panel->_curJackPotAmt >= panel->_targetJackPotAmt) {
            panel->_curJackPotAmt = 0;
            panel->_targetJackPotAmt = 98765432109ull;
            panel->_setTargetJackPotTime = static_cast<float>(world.clock().time) + 1e6f;  // keeps counting
        }
        world.Step(1.0f / 60);
        benchmark::DoNotOptimize(panel->_jackPotTxt->text.data());
    }
}

void BM_TournamentPotFrameCounting(benchmark::State& state) { PotFrames(state, true); }
void BM_TournamentPotFrameShown(benchmark::State& state) { PotFrames(state, false); }

}  // namespace

BENCHMARK(BM_TournamentPotFrameCounting);
BENCHMARK(BM_TournamentPotFrameShown);
