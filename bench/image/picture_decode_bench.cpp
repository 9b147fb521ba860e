// Decoding a promotion picture and turning it into a sprite: the cost per pixel for PNG and JPEG
// at banner and popup sizes.
#include <benchmark/benchmark.h>

#include "platform/image/image_decoder.h"
#include "platform/ui/picture_sprite.h"
#include "tests/support/picture_files.h"

namespace {

// A gradient, so the encoders have something to compress.
std::vector<uint8_t> Gradient(uint32_t side) {
    std::vector<uint8_t> rgba(size_t(side) * side * 4);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            uint8_t* p = &rgba[(size_t(y) * side + x) * 4];
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x ^ y), p[3] = 255;
        }
    return rgba;
}

template <class Encode>
void Decode(benchmark::State& state, Encode encode) {
    const auto side = uint32_t(state.range(0));
    const std::vector<uint8_t> file = encode(side, side, Gradient(side));
    const quill::image::PngJpegDecoder decoder;
    for (auto _ : state) benchmark::DoNotOptimize(quill::ui::DecodePictureSprite(decoder, "bench", file, {0, 0}));
    state.SetItemsProcessed(int64_t(state.iterations()) * side * side);  // pixels
}

void BM_DecodePngSprite(benchmark::State& state) { Decode(state, quill::test::EncodePng); }
void BM_DecodeJpegSprite(benchmark::State& state) { Decode(state, quill::test::EncodeJpeg); }
BENCHMARK(BM_DecodePngSprite)->Arg(64)->Arg(512);
BENCHMARK(BM_DecodeJpegSprite)->Arg(64)->Arg(512);

}  // namespace
