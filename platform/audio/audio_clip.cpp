/*
 * Makes clips in code, either with a length alone or with a computed sine wave.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <numbers>

namespace quill::audio {

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float lengthSeconds) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float lengthSeconds, float hertz, int frequency) {
    // The rate divides the phase step below, so it must not be 0.
    if (frequency <= 0) frequency = 44100;
    auto count = static_cast<size_t>(std::max(0.0f, lengthSeconds) * static_cast<float>(frequency));
    std::vector<float> samples(count);
    // Phase per sample: 441 Hz at 44100 gives a full wave every 100 samples.
    double step = 2 * std::numbers::pi * hertz / frequency;
    for (size_t i = 0; i < count; ++i) samples[i] = static_cast<float>(std::sin(step * static_cast<double>(i)));
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds, frequency, std::move(samples));
}

}  // namespace quill::audio
