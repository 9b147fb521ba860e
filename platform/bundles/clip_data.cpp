/*
 * Decodes a clip from its properties and optional samples. The length is checked first, as both
 * kinds of clip need it; sample bytes must then agree with the rate, channel count and length.
 */
#include "platform/bundles/clip_data.h"

#include <cmath>

#include "platform/bundles/properties.h"

namespace quill::bundles {

Decoded DecodeClip(const AssetEntry& entry, std::span<const uint8_t> bytes) {
    auto length = entry.properties.find("length");
    // The negated comparison also refuses NaN.
    if (length == entry.properties.end() || !length->is_number() || !(length->get<double>() >= 0) ||
        length->get<double>() > ClipData::kMaxSeconds)
        return Decoded::Fail("a clip needs a length of 0 to " + std::to_string(int(ClipData::kMaxSeconds)) + " seconds");
    double seconds = length->get<double>();
    // Without bytes the clip is a length alone, and any rate or channel count is ignored.
    if (bytes.empty()) return {std::make_shared<ClipData>(entry.name, float(seconds), 0, 0, std::vector<int16_t>{}), {}};

    auto rate = WholeProperty(entry.properties, "sampleRate", 1, ClipData::kMaxSampleRate);
    auto channels = WholeProperty(entry.properties, "channels", 1, ClipData::kMaxChannels);
    if (!rate || !channels) return Decoded::Fail("a clip with samples needs a sampleRate and a channel count of 1 to 8");
    // A stereo frame takes 4 bytes, so 10 bytes are refused.
    if (bytes.size() % (2 * *channels) != 0) return Decoded::Fail("the sample bytes do not fill whole frames");
    double frames = double(bytes.size() / (2 * *channels));
    // At a rate of 1000, 500 frames last 0.5 s: a length of 0.5005 passes, 0.502 does not.
    if (std::abs(frames / *rate - seconds) > 1.0 / *rate) return Decoded::Fail("the length is not that of the samples");
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(uint16_t(bytes[2 * i]) | uint16_t(bytes[2 * i + 1]) << 8);
    return {std::make_shared<ClipData>(entry.name, float(seconds), *rate, *channels, std::move(samples)), {}};
}

}  // namespace quill::bundles
