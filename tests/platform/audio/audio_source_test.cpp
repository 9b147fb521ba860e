/*
 * Plays clips on audio sources, steps the world by 0.25 s and checks both the sources' own state
 * and the audio system's list of what is playing. A source has one main clip and any number of
 * one-shots on top of it, with their own times and volumes. Dump turns the list into text, one
 * line per sound, so that a test can compare names, positions, volumes and flags in one go.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/register.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "platform/tween/audio_shortcuts.h"
#include "platform/tween/shortcuts.h"

using namespace quill;
using audio::AudioClip;
using audio::AudioSource;
using audio::AudioSystem;

namespace {

class AudioTest : public ::testing::Test {
protected:
    engine::World world;
    std::shared_ptr<AudioClip> music = AudioClip::Silence("Lobby", 2);
    // At 8000 samples per second, 0.6 s makes the 4800 samples that the first test counts.
    std::shared_ptr<AudioClip> click = AudioClip::Tone("Click", 0.6f, 440, 8000);

    AudioSource* Source(const char* name, std::shared_ptr<AudioClip> clip = nullptr) {
        auto* source = world.CreateObject(name)->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        return source;
    }
    void Run(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    std::string Dump() { return world.Service<AudioSystem>().Dump(); }
};

}  // namespace

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheMainClip) {
    AudioSource* source = Source("Sfx", music);
    source->Play();
    source->PlayOneShot(click, 0.5f);
    Run(1);
    source->PlayOneShot(click);
    Run(1);
    EXPECT_EQ(Dump(),
              "Sfx: 'Lobby' 0.50/2.00s volume 1.00\n"
              "Sfx: 'Click' 0.50/0.60s volume 0.50 one-shot\n"
              "Sfx: 'Click' 0.25/0.60s volume 1.00 one-shot\n");
    // The first click would now be at 0.75 s, past its 0.6 s, so it has left the list; the second,
    // started one step later, stands at 0.50.
    Run(1);
    EXPECT_EQ(Dump(),
              "Sfx: 'Lobby' 0.75/2.00s volume 1.00\n"
              "Sfx: 'Click' 0.50/0.60s volume 1.00 one-shot\n");
    EXPECT_EQ(click->samples().size(), 4800u);
}

TEST_F(AudioTest, LoopingClipsWrapAndOthersStopAtTheirEnd) {
    struct Case {
        bool loop;
        bool playing;
        float time;
    };
    for (Case c : {Case{true, true, 0.5f}, Case{false, false, 0}}) {
        SCOPED_TRACE(c.loop);
        AudioSource* source = Source("Loop", AudioClip::Silence("Spin", 1));
        source->loop = c.loop;
        source->Play();
        // Six steps make 1.5 s on a clip of 1 s: the looping source wraps to 0.5, the other has
        // stopped and rewound to 0.
        Run(6);
        EXPECT_EQ(source->isPlaying(), c.playing);
        EXPECT_FLOAT_EQ(source->time(), c.time);
    }
}

TEST_F(AudioTest, StopPauseAndTimeOnTheUnscaledClock) {
    AudioSource* source = Source("Music", music);
    source->Play();
    source->PlayOneShot(click);
    world.SetTimeScale(0);  // sound is not slowed by the time scale
    Run(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    // A paused source still counts as playing although the dump leaves it out. It keeps its
    // position, so after UnPause one step takes it from 0.5 to 0.75.
    source->Pause();
    Run(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Dump(), "");
    source->UnPause();
    Run(1);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());
    source->Play();  // from the start again
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, MuteAndVolumeShapeWhatIsHeardNotWhatPlays) {
    AudioSource* source = Source("Ambient", music);
    source->volume = 1.7f;
    source->Play();
    Run(1);
    // A volume above 1 is capped where it is reported, so 1.7 comes out as 1.
    EXPECT_EQ(world.Service<AudioSystem>().Playing().at(0).volume, 1);
    source->volume = 0.3f;
    source->mute = true;
    Run(1);
    EXPECT_TRUE(source->isPlaying());
    // A muted source stays in the list at volume 0. If it had dropped out, at(0) would throw and
    // fail the test.
    EXPECT_EQ(world.Service<AudioSystem>().Playing().at(0).volume, 0);
    source->mute = false;
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.3f);
}

TEST_F(AudioTest, AnInactiveSourceStopsAndRefusesToPlay) {
    engine::ConsoleCapture console;
    AudioSource* source = Source("Music", music);
    source->Play();
    // Deactivating the object stops the sound at once, with no step in between.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(click);
    EXPECT_TRUE(console.Contains("PlayOneShot on the disabled source of 'Music' is ignored"));
    // A null clip is logged with a message of its own, even on the inactive source.
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(console.Contains("was given no clip"));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ChangingTheClipStopsTheOldOne) {
    AudioSource* source = Source("Music", music);
    source->Play();
    // Assigning the clip stops playback right away and does not start the new one, so a swap needs
    // its own Play.
    source->clip = click;
    EXPECT_FALSE(source->isPlaying());
    Run(1);
    EXPECT_EQ(Dump(), "");
}

TEST_F(AudioTest, TemplateSourcePlaysItsClipOnAwake) {
    audio::RegisterComponents(world.registry());
    // The template refers to the clip by its name, so the asset has to be added before
    // Instantiate.
    world.assets().Add(music);
    std::string error;
    auto description = engine::Template::Parse("Speaker", R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"clip": "Lobby", "volume": 0.5, "loop": true}}]})", &error);
    ASSERT_TRUE(description) << error;
    engine::GameObject* speaker = world.Instantiate(*description);
    // Nothing calls Play here; the source starts by itself. Ten steps make 2.5 s, which on a
    // looping clip of 2 s is position 0.50.
    Run(10);
    EXPECT_EQ(Dump(), "Speaker: 'Lobby' 0.50/2.00s volume 0.50 loop\n");
    EXPECT_EQ(speaker->GetComponent<AudioSource>()->clip, music);
}

TEST_F(AudioTest, CrossFadeSequenceSwapsTheClipAtItsMiddle) {
    AudioSource* source = Source("Music", music);
    source->Play();
    auto next = AudioClip::Silence("Room", 30);
    // The callback runs in a later step, so it holds the source through a Ref and shares ownership
    // of the new clip, which keeps that clip alive until then.
    engine::Ref<AudioSource> ref(source);
    tween::NewSequence()
        .Append(tween::Volume(source, 0, 0.5f))
        .AppendCallback([ref, next] {
            ref->clip = next;
            ref->volume = 0;
            ref->Play();
        })
        .Append(tween::Volume(source, 1, 0.5f));
    // Two steps finish the fade-out of 0.5 s and run the callback, so the new clip is at its start
    // and silent. Two more finish the fade-in.
    Run(2);
    EXPECT_EQ(Dump(), "Music: 'Room' 0.00/30.00s volume 0.00\n");
    Run(2);
    EXPECT_EQ(Dump(), "Music: 'Room' 0.50/30.00s volume 1.00\n");
}
