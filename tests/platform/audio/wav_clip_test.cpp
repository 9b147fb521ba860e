#include <gtest/gtest.h>

#include <string>

#include "platform/audio/wav_clip.h"

namespace {

using quill::audio::DecodeWavClip;

void Put(std::vector<uint8_t>& out, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A RIFF WAVE file with a format chunk (PCM unless `format` says otherwise) and the given sample
// bytes.
std::vector<uint8_t> Wav(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data, uint16_t format = 1) {
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    Put(out, static_cast<uint32_t>(36 + data.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);
    Put(out, format, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * bits / 8, 4);
    Put(out, static_cast<uint32_t>(channels * bits / 8), 2);
    Put(out, bits, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> Samples16(std::initializer_list<int16_t> samples) {
    std::vector<uint8_t> out;
    for (int16_t s : samples) Put(out, static_cast<uint16_t>(s), 2);
    return out;
}

TEST(WavClip, PcmFilesBecomeMonoClipsOfTheirLength) {
    auto mono = DecodeWavClip("theme", Wav(1, 4, 16, Samples16({0, 16384, -32768, 32767})));
    ASSERT_TRUE(mono.ok()) << mono.error();
    EXPECT_EQ((*mono)->name(), "theme");
    EXPECT_FLOAT_EQ((*mono)->length(), 1.0f);
    EXPECT_EQ((*mono)->frequency(), 4);
    EXPECT_EQ((*mono)->samples(), (std::vector<float>{0, 0.5f, -1, 32767 / 32768.0f}));

    // Stereo frames are averaged; 8-bit samples are centred on 128.
    auto stereo = DecodeWavClip("s", Wav(2, 2, 16, Samples16({16384, 0, -16384, -16384})));
    ASSERT_TRUE(stereo.ok()) << stereo.error();
    EXPECT_EQ((*stereo)->samples(), (std::vector<float>{0.25f, -0.5f}));
    auto bytes8 = DecodeWavClip("b", Wav(1, 2, 8, {128, 192}));
    ASSERT_TRUE(bytes8.ok()) << bytes8.error();
    EXPECT_EQ((*bytes8)->samples(), (std::vector<float>{0, 0.5f}));
}

TEST(WavClip, RefusesWhatIsNoWholePcmFileWithinTheLimits) {
    const std::vector<uint8_t> good = Wav(1, 8000, 16, Samples16({1, 2, 3, 4}));
    std::vector<uint8_t> cut = good;
    cut.resize(cut.size() - 3);
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        quill::audio::SoundFileLimits limits;
        const char* reason;
    };
    for (const Case& c : {Case{"empty", {}, {}, "not a WAVE"}, Case{"text", {'O', 'g', 'g', 'S'}, {}, "not a WAVE"},
                          Case{"cut", cut, {}, "cut short"}, Case{"float samples", Wav(1, 8000, 32, Samples16({1, 2}), 3), {}, "PCM"},
                          Case{"24 bits", Wav(1, 8000, 24, {1, 2, 3}), {}, "PCM"}, Case{"no channels", Wav(0, 8000, 16, {}), {}, "PCM"},
                          Case{"too many bytes", good, {.maxBytes = good.size() - 1}, "more than"},
                          Case{"too long", good, {.maxSeconds = 0.0001f}, "longer than allowed"}}) {
        auto clip = DecodeWavClip("x", c.bytes, c.limits);
        ASSERT_FALSE(clip.ok()) << c.label;
        EXPECT_NE(clip.error().find(c.reason), std::string::npos) << c.label << ": " << clip.error();
    }
}

}  // namespace
