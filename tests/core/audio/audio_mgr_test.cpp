/*
 * Steps a small sound scene frame by frame and checks what the music and effects handlers do to
 * the audio sources, the console log and the saved preferences. Each test starts with the lobby
 * track at full volume, because the fixture first runs the start-up cross-fade to its end. The
 * music tests sample volume and position over time, since a cross-fade swaps its clip halfway and
 * not in the call. The switch tests compare three separate things: what the handler reports, what
 * is muted and what is stored. Restart() then shows which of them survive into a new scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/settings/common.h"
#include "core/settings/player_prefs.h"
#include "tests/core/sound_scene.h"

using Quillamor::Mgrs::AudioMgr;
using Quillamor::Mgrs::AudioMgr_BGMHandler;
using Quillamor::Mgrs::SFXClipType;
using quill::engine::ConsoleLevel;

namespace {

// Bases are constructed first, so SoundScene is complete before this constructor steps it.
struct AudioMgrTest : ::testing::Test, SoundScene {
    // The start-up cross-fade to the default music is over.
    AudioMgrTest() { RunFor(1.5f); }
};

// What the music source does over a cross-fade, one sample per frame.
struct Sample {
    float volume;
    // The playback position. It grows while the track runs, so a value no larger than the one
    // before marks the restart.
    float time;
};

}  // namespace

TEST_F(AudioMgrTest, StartsTheDefaultMusicAndReachesTheHandlersThroughTheManager) {
    ASSERT_EQ(AudioMgr::instance(), world->FindObjectOfType<AudioMgr>());
    EXPECT_EQ(AudioMgr::instance()->_bgmHandler.Get(), bgm);
    EXPECT_EQ(bgm->currentClip(), lobby);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 1);
    EXPECT_TRUE(bgm->IsBGMOn());
    EXPECT_TRUE(sfx->IsSFXOn());
    EXPECT_EQ(log.Count("Sound : Play BGM Name : lobby"), 1u);
}

TEST_F(AudioMgrTest, PlayingTheClipThatPlaysFadesItOutAndRestartsItFromItsBeginning) {
    RunFor(2);
    // Kept so that the last sample before the restart can show that the old track ran on and did
    // not stop at the call.
    const float before = music->time();
    log.Clear();
    bgm->PlayBGM(lobby, 1, 1);
    EXPECT_TRUE(log.Contains("Sound : Play BGM Name : lobby"));
    std::vector<Sample> samples;
    // 30 frames of 0.05 s make 1.5 s, which outlasts the 1 s fade, so the last sample is taken at
    // the settled volume.
    for (int frame = 0; frame < 30; ++frame) {
        world->Step(0.05f);
        samples.push_back({music->volume, music->time()});
    }
    // Out over the first half: the volume falls to 0 while the track runs on.
    size_t restart = 1;
    while (restart < samples.size() && samples[restart].time > samples[restart - 1].time) ++restart;
    ASSERT_LT(restart, samples.size()) << "the track never restarted";
    for (size_t i = 1; i < restart; ++i) EXPECT_LE(samples[i].volume, samples[i - 1].volume) << "frame " << i;
    EXPECT_GT(samples[restart - 1].time, before);
    // The index stands for elapsed time at 0.05 s a frame: the ideal is 10 for half of the 1 s
    // fade, and the tolerance admits 8 to 12.
    EXPECT_NEAR(restart * 0.05f, 0.5f, 0.11f);
    // In again over the second half, from the top of the same clip.
    EXPECT_LT(samples[restart].time, 0.11f);
    EXPECT_LT(samples[restart].volume, 0.5f);
    EXPECT_EQ(bgm->currentClip(), lobby);
    EXPECT_FLOAT_EQ(samples.back().volume, 1);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioMgrTest, ALaterCrossFadeOverlapsAnEarlierOneAndItsClipStays) {
    const Clip room = quill::audio::AudioClip::Silence("room", 30);
    bgm->PlayBGM(room, 1, 1);
    RunFor(0.2f);
    // This fade starts 0.2 s into the first and swaps at half of its own 1 s, so the swaps fall at
    // about 0.5 s and 0.7 s. The check after the next 0.4 s looks at 0.6 s, between the two.
    bgm->PlayBGM(lobby, 0.8f, 1);
    RunFor(0.4f);
    EXPECT_EQ(bgm->currentClip(), room);  // the first swap came at half its fade
    RunFor(1);
    EXPECT_EQ(bgm->currentClip(), lobby);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);

    // A null clip skips the cross-fade: the source is checked without a step in between and has
    // already stopped.
    bgm->PlayBGM(nullptr, 1, 1);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(bgm->currentClip(), nullptr);
    EXPECT_TRUE(log.Contains("Sound : Set BGM null"));
}

TEST_F(AudioMgrTest, AmbienceStartsAtHalfAndIsAtFullVolumeAfterTheLastSystemPopupCloses) {
    bgm->StartLobbyAmbient();
    EXPECT_TRUE(log.Contains("Sound : Play Ambient Name : crowd"));
    EXPECT_FLOAT_EQ(ambience->volume, 0.5f);
    // The popup framework's calls: a system popup opens, then the last one closes.
    bgm->SetBGMNAmbientVolume(0.3f, 0.5f);  // the music is not touched
    // The change is still under way here, so the test asks only that the volume has left 0.5
    // downwards, not for an exact value.
    RunFor(0.2f);
    EXPECT_LT(ambience->volume, 0.5f);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    bgm->SetBGMNAmbientVolume(1.0f, 0.5f);
    RunFor(1);
    EXPECT_FLOAT_EQ(ambience->volume, 1.0f);
    // Changing the volume must leave the same clip playing.
    EXPECT_EQ(ambience->mainVoice()->clip, crowd);

    bgm->PlayAmbient(nullptr, 1);
    EXPECT_FALSE(ambience->isPlaying());
    EXPECT_EQ(ambience->clip, nullptr);
    EXPECT_TRUE(log.Contains("Sound : Set Ambient null"));
}

TEST_F(AudioMgrTest, MusicSwitchCallsMuteWhatTheySayAndKeepOnlyWhatTheySave) {
    struct Case {
        const char* what;
        std::function<void(AudioMgr_BGMHandler&)> call;
        // What IsBGMOn() reports, which is not the same as being audible: the last two cases mute
        // the music and leave this true.
        bool switchOn;
        bool musicMuted;
        bool ambienceMuted;
        int saved;  // -1: nothing saved
    };
    // Each call takes the handler as an argument, so the table can be built once, before the
    // restarts that the cases go through.
    const std::vector<Case> cases = {
        {"toggle from on", [](AudioMgr_BGMHandler& h) { h.ToggleBGMNAmbient(); }, false, true, true, 0},
        {"toggle twice", [](AudioMgr_BGMHandler& h) { h.ToggleBGMNAmbient(); h.ToggleBGMNAmbient(); }, true, false, false, 1},
        {"switch off", [](AudioMgr_BGMHandler& h) { h.ToggleBGMNAmbient(false); }, false, true, true, 0},
        {"switch on", [](AudioMgr_BGMHandler& h) { h.ToggleBGMNAmbient(true); }, true, false, false, 1},
        {"mute without saving", [](AudioMgr_BGMHandler& h) { h.ToggleBGMNAmbientWithOutSave(false); }, true, true, true, -1},
        {"mute the music", [](AudioMgr_BGMHandler& h) { h.MuteBGM(); }, true, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a 0 saved by one case would start the next with its music off, and the
        // cases that expect -1 would find an old value.
        Quillamor::PlayerPrefs().DeleteAll();
        ASSERT_TRUE(Quillamor::PlayerPrefs().Save().ok());
        Restart();
        RunFor(0.1f);
        c.call(*bgm);
        EXPECT_EQ(bgm->IsBGMOn(), c.switchOn);
        EXPECT_EQ(music->mute, c.musicMuted);
        EXPECT_EQ(ambience->mute, c.ambienceMuted);
        EXPECT_EQ(SavedInt(Common::PLAYER_PREFS_INT_IS_BGM_ON), c.saved);
    }
}

TEST_F(AudioMgrTest, MusicSwitchedOffStaysOffAfterARestart) {
    bgm->StartLobbyAmbient();
    bgm->ToggleBGMNAmbient();
    EXPECT_TRUE(music->mute);
    EXPECT_TRUE(ambience->mute);
    EXPECT_EQ(SavedInt(Common::PLAYER_PREFS_INT_IS_BGM_ON), 0);

    Restart();
    RunFor(1.5f);
    EXPECT_FALSE(bgm->IsBGMOn());
    EXPECT_TRUE(music->mute);
    EXPECT_TRUE(music->isPlaying());  // it plays on, muted
    // Ambience started after the restart must respect the saved switch too, not only the music
    // that starts by itself.
    bgm->StartLobbyAmbient();
    EXPECT_TRUE(ambience->mute);
    EXPECT_TRUE(sfx->IsSFXOn());  // the other switch is its own
}

TEST_F(AudioMgrTest, WithEffectsOffNothingNewPlaysButARunningLoopRunsUntilStopped) {
    // The loop has to start before the switch goes off, because a loop requested afterwards is
    // refused.
    sfx->PlaySFXInLoop(SFXClipType::SlotMacSpinLoop1Clip);
    EXPECT_TRUE(log.Contains("Sound : Play SFX Name in loop : spin"));
    sfx->ToggleSFX();
    EXPECT_FALSE(sfx->IsSFXOn());
    EXPECT_EQ(SavedInt(Common::PLAYER_PREFS_INT_IS_SFX_ON), 0);
    EXPECT_TRUE(oneShots->mute);
    // Switching off mutes the one-shot source only, which is why the running loop stays audible
    // until it is stopped.
    EXPECT_FALSE(loop->mute);

    log.Clear();
    sfx->PlaySFX(SFXClipType::SlotMacPressBtnClip);
    sfx->PlaySFXInLoop(SFXClipType::GetTwoScatter);
    RunFor(3);  // longer than the loop's clip
    EXPECT_TRUE(oneShots->oneShots().empty());
    // A refused play writes nothing at all, not even the warning given for a missing clip.
    EXPECT_EQ(log.Text(), "");
    ASSERT_NE(loop->mainVoice(), nullptr);
    // Still the first clip, so the refused loop request did not replace it.
    EXPECT_EQ(loop->mainVoice()->clip, spin);

    sfx->StopSFXInLoop();
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(loop->clip, nullptr);

    Restart();
    RunFor(0.1f);
    EXPECT_FALSE(sfx->IsSFXOn());
    EXPECT_FALSE(oneShots->mute);  // not muted at start: the switch is tested on each play
}

TEST_F(AudioMgrTest, EffectsPlayTheirClipsAndMissingClipsAreReported) {
    sfx->PlaySFX(SFXClipType::SlotMacPressBtnClip);
    sfx->PlaySFX(SFXClipType::SlotMacPressBtnClip);
    EXPECT_EQ(oneShots->oneShots().size(), 2u);  // one-shots overlap
    EXPECT_EQ(log.Count("Sound : Play SFX Name : click"), 2u);
    sfx->PlaySFXInLoop(SFXClipType::SlotMacSpinLoop1Clip);
    sfx->PlaySFXInLoop(SFXClipType::GetTwoScatter);
    EXPECT_EQ(loop->mainVoice()->clip, scatter);  // one loop at a time

    log.Clear();
    sfx->PlaySFX(SFXClipType::ClaimClip);
    sfx->PlaySFXInLoop(SFXClipType::ClockTickClip);
    const std::vector<std::pair<ConsoleLevel, std::string>> warnings = {
        {ConsoleLevel::Warning, "Sound : Play SFX Name is null."},
        {ConsoleLevel::Warning, "Sound : Play SFX Name in loop is null."}};
    std::vector<std::pair<ConsoleLevel, std::string>> lines;
    for (const auto& line : log.Lines()) lines.emplace_back(line.level, line.text);
    // Comparing the whole log also proves that a missing clip gives one warning and no "Play"
    // line.
    EXPECT_EQ(lines, warnings);
    // No time has been stepped since the two clicks, so they still count, and the missing clip
    // added no third.
    EXPECT_EQ(oneShots->oneShots().size(), 2u);

    struct Case {
        // A plain int, so that the table can also hold -1. A type without a clip gives null and a
        // length of 0.
        int type;
        Clip clip;
        float length;
    };
    for (const Case& c : std::vector<Case>{{20, click, 0.5f}, {31, scatter, 1.5f}, {1, nullptr, 0}, {36, nullptr, 0}, {-1, nullptr, 0}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(sfx->PickSFXClip(static_cast<SFXClipType>(c.type)), c.clip);
        EXPECT_FLOAT_EQ(sfx->getAudioClipLenght(static_cast<SFXClipType>(c.type)), c.length);
    }
}
