#pragma once

#include <cstdint>
#include <vector>

#include "platform/bundles/asset_decoders.h"

namespace quill::bundles {

// An audio clip as a bundle carries it: a length and, when the bundle has them, 16-bit samples.
// The audio library registers its own clip decoder for the tag and may build its clip from
// DecodeClip's result.
class ClipData : public engine::Asset {
public:
    static constexpr double kMaxSeconds = 3600;
    static constexpr uint32_t kMaxSampleRate = 192000;
    static constexpr uint32_t kMaxChannels = 8;

    ClipData(std::string name, float length, uint32_t sampleRate, uint32_t channels, std::vector<int16_t> samples)
        : Asset(std::move(name)), _length(length), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {}
    float length() const { return _length; }  // seconds
    uint32_t sampleRate() const { return _sampleRate; }  // 0 without samples
    uint32_t channels() const { return _channels; }      // 0 without samples
    const std::vector<int16_t>& samples() const { return _samples; }  // interleaved by channel

private:
    float _length;
    uint32_t _sampleRate;
    uint32_t _channels;
    std::vector<int16_t> _samples;
};

// Tag asset_types::kClip. Properties: "length" in seconds (0 to kMaxSeconds); with sample bytes
// (16-bit little-endian, interleaved) also "sampleRate" and "channels", and the length must be
// that of the samples to within one sample.
Decoded DecodeClip(const AssetEntry& entry, std::span<const uint8_t> bytes);

}  // namespace quill::bundles
