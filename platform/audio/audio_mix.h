#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/audio_system.h"

namespace quill::audio {

// The next `count` output samples (mono, `rate` a second, each in [-1, 1]) of what the sources
// sound from where their voices stand now: every voice that plays (paused sources and muted ones
// add nothing), read at the source's pitch, at its heard volume (times a one-shot's scale), the
// main clip wrapping when it loops and ending with its clip otherwise; samples between two of the
// clip's are blended. The voices are not moved: the mixer clock does that when the frame steps,
// so what is heard follows the clock the tests read.
std::vector<float> MixVoices(const AudioSystem& system, int rate, size_t count);

}  // namespace quill::audio
