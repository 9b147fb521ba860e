// Opening a bundle checks every byte; these show what that costs per byte and per asset.
#include <benchmark/benchmark.h>

#include "platform/bundles/bundle.h"
#include "platform/bundles/bundle_writer.h"
#include "platform/bundles/crc32.h"

using namespace quill::bundles;

namespace {

// `count` RGBA sprites of `side` x `side` pixels.
std::vector<uint8_t> SpriteBundle(int count, uint32_t side) {
    BundleWriter writer;
    std::vector<uint8_t> pixels(size_t(side) * side * 4, 0x5A);
    for (int i = 0; i < count; ++i)
        writer.Add("sprite_" + std::to_string(i), "sprite", {{"format", "rgba8"}, {"width", side}, {"height", side}}, pixels);
    return writer.Finish();
}

void BM_Crc32(benchmark::State& state) {
    std::vector<uint8_t> bytes(size_t(state.range(0)), 0xA5);
    for (auto _ : state) benchmark::DoNotOptimize(Crc32(bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(4 << 10)->Arg(4 << 20);

// Few large assets: the checksum dominates.
void BM_OpenLargeSprites(benchmark::State& state) {
    std::vector<uint8_t> file = SpriteBundle(16, 256);
    for (auto _ : state) benchmark::DoNotOptimize(Bundle::Read("bench", file));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_OpenLargeSprites);

// Many small assets: the manifest dominates.
void BM_OpenManySmallAssets(benchmark::State& state) {
    std::vector<uint8_t> file = SpriteBundle(int(state.range(0)), 4);
    for (auto _ : state) benchmark::DoNotOptimize(Bundle::Read("bench", file));
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_OpenManySmallAssets)->Arg(1000);

void BM_LoadSprite(benchmark::State& state) {
    auto bundle = Bundle::Read("bench", SpriteBundle(16, 256));
    for (auto _ : state) benchmark::DoNotOptimize(bundle->Load("sprite_7", asset_types::kSprite));
    state.SetBytesProcessed(int64_t(state.iterations()) * 256 * 256 * 4);
}
BENCHMARK(BM_LoadSprite);

}  // namespace
