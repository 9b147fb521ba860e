#include "tools/theme_maker/tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/storage/files.h"

namespace quill::tools {

namespace {

constexpr float kFadeSeconds = 0.02f;

int16_t Sample(float value) { return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f)); }

// 0 at both ends of a span of `count` samples, rising to 1 within kFadeSeconds.
float Envelope(size_t index, size_t count) {
    const float fade = kFadeSeconds * kToneSampleRate;
    const float fromStart = static_cast<float>(index), fromEnd = static_cast<float>(count - 1 - index);
    return std::min({1.0f, fromStart / fade, fromEnd / fade});
}

float Sine(float hertz, size_t index) {
    return std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(index) / kToneSampleRate);
}

}  // namespace

std::vector<int16_t> Melody(const std::vector<float>& notes, float noteSeconds, int repeats, float loudness) {
    const auto perNote = static_cast<size_t>(std::lround(noteSeconds * kToneSampleRate));
    std::vector<int16_t> samples;
    samples.reserve(perNote * notes.size() * static_cast<size_t>(std::max(repeats, 0)));
    for (int r = 0; r < repeats; ++r)
        for (float hertz : notes)
            for (size_t i = 0; i < perNote; ++i)
                samples.push_back(Sample(hertz > 0 ? loudness * Envelope(i, perNote) * Sine(hertz, i) : 0));
    return samples;
}

std::vector<int16_t> Hum(float hertz, float seconds, float loudness) {
    const auto count = static_cast<size_t>(std::lround(seconds * kToneSampleRate));
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = Sample(loudness * Envelope(i, count) * (0.6f * Sine(hertz, i) + 0.4f * Sine(hertz * 1.5f, i)));
    return samples;
}

std::optional<std::string> WritePcm(const std::vector<int16_t>& samples, const std::filesystem::path& file) {
    std::vector<uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (int16_t sample : samples) {
        const auto raw = static_cast<uint16_t>(sample);
        bytes.push_back(static_cast<uint8_t>(raw & 0xff));
        bytes.push_back(static_cast<uint8_t>(raw >> 8));
    }
    const data::Status written = storage::WriteFileAtomic(file, std::span<const uint8_t>(bytes));
    if (!written.ok()) return written.error();
    return std::nullopt;
}

}  // namespace quill::tools
