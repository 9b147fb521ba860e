#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/data/result.h"

namespace quill::audio {

// What a downloaded sound file may be: bounded in bytes and in length before samples are kept.
struct SoundFileLimits {
    size_t maxBytes = 32u << 20;
    float maxSeconds = 3600;
};

// A clip from a RIFF WAVE file of 8- or 16-bit PCM, 1 to 8 channels at 1 to 192,000 Hz; the
// channels are mixed to the clip's mono samples. Anything else, a file cut short or one over a
// limit gives a failed result with the reason.
data::Result<std::shared_ptr<AudioClip>> DecodeWavClip(std::string name, std::span<const uint8_t> bytes,
                                                       const SoundFileLimits& limits = {});

}  // namespace quill::audio
