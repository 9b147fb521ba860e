// The theme on the reels' path: the sprite of each symbol name a spin result lands (fifteen a
// spin), against a plain look-up of the same sprite by index; and reading a casino's theme from
// its loaded bundle, once per room visit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/bundles/bundled_record.h"
#include "slot_room/theme/scene_slot_config.h"

namespace {

const std::vector<std::string> kSpinNames = {"1", "w1", "3", "s1", "9", "b1", "2", "7", "4", "5", "6", "8", "w1", "s1", "1"};

std::shared_ptr<Quillamor::Mgrs::BundledRecord> Record() {
    static auto record = Quillamor::Mgrs::BundledRecord::Load(QUILL_BENCH_BUNDLE_DIR "/golden_quill", "golden_quill");
    return record;
}

void BM_IconSpriteOfASpin(benchmark::State& state) {
    auto theme = SceneSlotConfig::FromRecord(*Record());
    for (auto _ : state)
        for (const std::string& name : kSpinNames) benchmark::DoNotOptimize(theme->IconSprite(name));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSpinNames.size()));
}
BENCHMARK(BM_IconSpriteOfASpin);

void BM_IndexedSpriteOfASpin(benchmark::State& state) {
    auto theme = SceneSlotConfig::FromRecord(*Record());
    for (auto _ : state)
        for (size_t i = 0; i < kSpinNames.size(); ++i) benchmark::DoNotOptimize(theme->_slotSprites[i % theme->_slotSprites.size()]);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSpinNames.size()));
}
BENCHMARK(BM_IndexedSpriteOfASpin);

void BM_ThemeFromItsBundle(benchmark::State& state) {
    auto record = Record();
    for (auto _ : state) benchmark::DoNotOptimize(SceneSlotConfig::FromRecord(*record));
}
BENCHMARK(BM_ThemeFromItsBundle);

}  // namespace
