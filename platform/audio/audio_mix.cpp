#include "platform/audio/audio_mix.h"

#include <algorithm>
#include <cmath>

namespace quill::audio {
namespace {

// The clip's sound at `seconds` into it, blended between its two nearest samples.
float SampleAt(const AudioClip& clip, double seconds) {
    const std::vector<float>& samples = clip.samples();
    double at = seconds * clip.frequency();
    if (at < 0 || samples.empty()) return 0;
    auto index = static_cast<size_t>(at);
    if (index >= samples.size()) return 0;
    float next = index + 1 < samples.size() ? samples[index + 1] : samples[index];
    auto t = static_cast<float>(at - static_cast<double>(index));
    return samples[index] + (next - samples[index]) * t;
}

void AddVoice(std::vector<float>& out, const Voice& voice, float volume, double step, bool loop) {
    if (volume <= 0 || voice.clip->samples().empty()) return;
    double length = voice.clip->length();
    for (size_t i = 0; i < out.size(); ++i) {
        double at = voice.time + step * static_cast<double>(i);
        if (at >= length) {
            if (!loop || length <= 0) return;
            at = std::fmod(at, length);
        }
        out[i] += SampleAt(*voice.clip, at) * volume;
    }
}

}  // namespace

std::vector<float> MixVoices(const AudioSystem& system, int rate, size_t count) {
    std::vector<float> out(count, 0.0f);
    if (rate <= 0) return out;
    for (const AudioSource* source : system.Sources()) {
        if (source->paused() || !source->enabled()) continue;
        double step = std::max(0.0f, source->pitch) / static_cast<double>(rate);
        float volume = source->EffectiveVolume();
        if (const Voice* main = source->mainVoice()) AddVoice(out, *main, volume, step, source->loop);
        for (const Voice& shot : source->oneShots()) AddVoice(out, shot, volume * shot.volumeScale, step, false);
    }
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
    return out;
}

}  // namespace quill::audio
