#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_mix.h"
#include "platform/engine/world.h"

using namespace quill;
using audio::AudioClip;
using audio::AudioSource;

namespace {

// Eight samples a second, rising by 1/8 each: a mix at that rate reads them one for one.
std::shared_ptr<AudioClip> Ramp() {
    std::vector<float> samples;
    for (int i = 0; i < 8; ++i) samples.push_back(static_cast<float>(i) / 8);
    return std::make_shared<AudioClip>("ramp", 1.0f, 8, samples);
}

struct MixCase {
    const char* name;
    std::function<void(AudioSource&)> set;
    std::vector<float> heard;
};

class Mix : public ::testing::TestWithParam<MixCase> {};

TEST_P(Mix, SoundsTheVoicesAsTheSourceSaysWithoutMovingThem) {
    engine::World world;
    auto* source = world.CreateObject("Sfx")->AddComponent<AudioSource>();
    source->clip = Ramp();
    source->Play();
    GetParam().set(*source);
    std::vector<float> heard = audio::MixVoices(world.Service<audio::AudioSystem>(), 8, 10);
    ASSERT_EQ(heard.size(), GetParam().heard.size());
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], GetParam().heard[i], 1e-5) << "sample " << i;
    EXPECT_FLOAT_EQ(source->time(), 0) << "the mixer clock moves the voices, not the mix";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mix,
    ::testing::Values(
        MixCase{"as_recorded", [](AudioSource&) {}, {0, .125f, .25f, .375f, .5f, .625f, .75f, .875f, 0, 0}},
        MixCase{"half_volume", [](AudioSource& s) { s.volume = 0.5f; }, {0, .0625f, .125f, .1875f, .25f, .3125f, .375f, .4375f, 0, 0}},
        MixCase{"muted", [](AudioSource& s) { s.mute = true; }, std::vector<float>(10, 0)},
        MixCase{"paused", [](AudioSource& s) { s.Pause(); }, std::vector<float>(10, 0)},
        MixCase{"double_pitch", [](AudioSource& s) { s.pitch = 2; }, {0, .25f, .5f, .75f, 0, 0, 0, 0, 0, 0}},
        MixCase{"half_pitch_blends", [](AudioSource& s) { s.pitch = 0.5f; }, {0, .0625f, .125f, .1875f, .25f, .3125f, .375f, .4375f, .5f, .5625f}},
        MixCase{"looping_wraps", [](AudioSource& s) { s.loop = true; }, {0, .125f, .25f, .375f, .5f, .625f, .75f, .875f, 0, .125f}},
        MixCase{"one_shot_over_the_clip_clamped", [](AudioSource& s) { s.PlayOneShot(Ramp(), 0.5f); s.PlayOneShot(Ramp(), 1); },
                {0, .3125f, .625f, .9375f, 1, 1, 1, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixClock, TheNextMixStartsWhereTheFrameLeftTheVoices) {
    engine::World world;
    auto* source = world.CreateObject("Music")->AddComponent<AudioSource>();
    source->clip = Ramp();
    source->Play();
    world.Step(0.5f);
    std::vector<float> heard = audio::MixVoices(world.Service<audio::AudioSystem>(), 8, 2);
    EXPECT_NEAR(heard[0], 0.5f, 1e-5);
    EXPECT_NEAR(heard[1], 0.625f, 1e-5);
}

TEST(MixClock, AClipWithoutSamplesIsSilent) {
    engine::World world;
    auto* source = world.CreateObject("Music")->AddComponent<AudioSource>();
    source->clip = AudioClip::Silence("quiet", 1);
    source->Play();
    EXPECT_EQ(audio::MixVoices(world.Service<audio::AudioSystem>(), 44100, 4), std::vector<float>(4, 0));
}

}  // namespace
