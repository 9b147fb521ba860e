// The WAVE reader (platform/audio/wav_clip.*) as promotion music downloads use it: the input is
// a file's bytes. A clip that reads has samples in [-1, 1] whose count matches its length.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "platform/audio/wav_clip.h"

namespace quill::fuzz {
namespace {

void Check(std::span<const uint8_t> bytes) {
    auto clip = audio::DecodeWavClip("music", bytes, {.maxBytes = 1u << 20, .maxSeconds = 600});
    if (!clip) {
        Require(!clip.error().empty(), "a refused sound file says why");
        return;
    }
    const audio::AudioClip& sound = **clip;
    for (float sample : sound.samples()) Require(sample >= -1 && sample <= 1, "samples lie in [-1, 1]");
    const double frames = static_cast<double>(sound.length()) * sound.frequency();
    Require(std::fabs(frames - static_cast<double>(sound.samples().size())) <= 1 + 1e-6 * frames, "the length is that of the samples");
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quill::fuzz::Check({data, size});
    return 0;
}
