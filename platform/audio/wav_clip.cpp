#include "platform/audio/wav_clip.h"

#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace quill::audio {

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint32_t kMaxRate = 192000;
constexpr uint16_t kMaxChannels = 8;

struct Format {
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
};

uint32_t Le(std::span<const uint8_t> b, size_t at, size_t width) {
    uint32_t v = 0;
    for (size_t i = 0; i < width; ++i) v |= uint32_t{b[at + i]} << (8 * i);
    return v;
}

bool Tag(std::span<const uint8_t> b, size_t at, std::string_view tag) {
    return b.size() >= at + 4 && std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

std::optional<Format> ReadFormat(std::span<const uint8_t> chunk) {
    if (chunk.size() < 16 || Le(chunk, 0, 2) != kPcm) return std::nullopt;
    Format f{static_cast<uint16_t>(Le(chunk, 2, 2)), Le(chunk, 4, 4), static_cast<uint16_t>(Le(chunk, 14, 2))};
    if (f.channels == 0 || f.channels > kMaxChannels || f.rate == 0 || f.rate > kMaxRate || (f.bits != 8 && f.bits != 16))
        return std::nullopt;
    return f;
}

float Sample(std::span<const uint8_t> data, size_t at, uint16_t bits) {
    if (bits == 8) return (static_cast<float>(data[at]) - 128.0f) / 128.0f;
    return static_cast<float>(static_cast<int16_t>(Le(data, at, 2))) / 32768.0f;
}

std::vector<float> MixToMono(std::span<const uint8_t> data, const Format& f) {
    const size_t frameBytes = size_t{f.channels} * (f.bits / 8);
    std::vector<float> mono(data.size() / frameBytes);
    for (size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0;
        for (uint16_t c = 0; c < f.channels; ++c) sum += Sample(data, frame * frameBytes + c * (f.bits / 8), f.bits);
        mono[frame] = sum / f.channels;
    }
    return mono;
}

}  // namespace

data::Result<std::shared_ptr<AudioClip>> DecodeWavClip(std::string name, std::span<const uint8_t> bytes,
                                                       const SoundFileLimits& limits) {
    using Out = data::Result<std::shared_ptr<AudioClip>>;
    if (bytes.size() > limits.maxBytes)
        return Out::Fail("the sound file has " + std::to_string(bytes.size()) + " bytes, more than " + std::to_string(limits.maxBytes));
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return Out::Fail("not a WAVE sound file");
    std::optional<Format> format;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint64_t size = Le(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (size > bytes.size() - body) return Out::Fail("the sound file is cut short");
        std::span<const uint8_t> chunk = bytes.subspan(body, static_cast<size_t>(size));
        if (Tag(bytes, at, "fmt ")) {
            format = ReadFormat(chunk);
            if (!format) return Out::Fail("the sound file is not 8- or 16-bit PCM of 1 to 8 channels");
        } else if (Tag(bytes, at, "data")) {
            if (!format) return Out::Fail("the sound file has samples before their format");
            const double seconds = static_cast<double>(chunk.size()) / (size_t{format->channels} * (format->bits / 8)) / format->rate;
            if (seconds > limits.maxSeconds) return Out::Fail("the sound lasts longer than allowed");
            std::vector<float> mono = MixToMono(chunk, *format);
            const float length = static_cast<float>(mono.size()) / static_cast<float>(format->rate);
            return Out::Ok(std::make_shared<AudioClip>(std::move(name), length, static_cast<int>(format->rate), std::move(mono)));
        }
        at = body + static_cast<size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    return Out::Fail("the sound file has no samples");
}

}  // namespace quill::audio
