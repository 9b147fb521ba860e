#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/bundles/bundle_cache.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "slot_room/scene/slot_scene_mgr_free_spin_effect_image_swape.h"
#include "tests/core/tasks/units/queue_watch.h"
#include "tests/slot_room/scene/room_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using Quillamor::Mgrs::SocketIOChannelMode;
using quill::ui::Image;

struct DemoTheme {
    int32_t casinoId;
    const char* bundle;
    bool hasForeground;
    bool hasBonusGame;
    bool hasProgressBar;
};
const DemoTheme kDemoThemes[] = {{1, "golden_quill", true, true, true}, {2, "silver_lantern", false, false, false}};

class RoomSceneTest : public RoomTest {
protected:
    static Image* ImageAt(std::string_view path) { return ThemeComponent<Image>(path); }

    QueueWatch watch{world};

    // Hands over a queue of one scene-loading unit and steps until it has ended.
    void RunLoadSceneUnit(bool isLoad) {
        watch.HandOver(isLoad ? "Enter Room" : "Leave Room", {LoadSceneUnit(isLoad)});
        ASSERT_TRUE(watch.StepUntil([&] { return watch.EndFrame("Load Scene") > 0; }, 20)) << log.Text();
    }
};

// Each casino's theme, downloaded from the stand-in server as the bundle list names it, dresses
// the room: the theme's record on its scene manager, the skin on the backgrounds (a theme without
// a foreground sprite leaves the hidden foreground as it was), its music and ambience, the channel
// in the game mode, the machine set up and the bonus-game source provided.
TEST_F(RoomSceneTest, EachDemoThemeBuildsItsRoom) {
    for (const DemoTheme& demo : kDemoThemes) {
        SCOPED_TRACE(demo.bundle);
        DownloadTheme(demo.casinoId);
        EnterRoom(demo.casinoId);
        ASSERT_NE(Theme(), nullptr) << log.Text();
        ASSERT_NE(Theme()->_slotSceneConfig, nullptr);
        const SceneSlotConfig& theme = *Theme()->_slotSceneConfig;
        EXPECT_EQ(theme.name(), demo.bundle);
        EXPECT_EQ(RoomStart()->_slotSceneConfig.get(), &theme) << "the room reads the one record it loaded";
        for (const char* side : {"Background/Left", "Background/Middle", "Background/Right"}) {
            ASSERT_NE(ImageAt(side), nullptr) << side;
            EXPECT_NE(ImageAt(side)->sprite, nullptr) << side;
        }
        EXPECT_EQ(ImageAt("Background/Left")->sprite, theme._leftBgSprite);
        EXPECT_EQ(ImageAt("Background/Right")->sprite, theme._rightBgSprite);
        EXPECT_EQ(ImageAt("Background/Middle")->sprite, theme._midBgSprite);
        EXPECT_EQ(ThemeObject("Foreground")->activeSelf(), demo.hasForeground);
        EXPECT_EQ(ImageAt("Foreground")->sprite != nullptr, demo.hasForeground);
        ASSERT_NE(ambience->clip, nullptr);
        EXPECT_EQ(ambience->clip->name(), std::string(demo.bundle) + "_ambience");
        EXPECT_FLOAT_EQ(ambience->volume, 0.5f);
        EXPECT_TRUE(ambience->isPlaying());
        EXPECT_EQ(channel->modes.back(), SocketIOChannelMode::Game);
        EXPECT_TRUE(Machine()->isInitialized());
        auto* bonusGames = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IBonusGamePrefabSource>();
        ASSERT_EQ(bonusGames, Theme());
        EXPECT_EQ(bonusGames->UIBonusGamePrefab(), theme._uiBonusGamePrefab);
        EXPECT_EQ(theme._uiBonusGamePrefab != nullptr, demo.hasBonusGame);
        EXPECT_EQ(theme._uiProgressBarHandlerPrefab != nullptr, demo.hasProgressBar);
        RunFor(1.05f);
        ASSERT_NE(music->clip, nullptr) << "the music crossfades to the theme's within 1 s";
        EXPECT_EQ(music->clip->name(), std::string(demo.bundle) + "_bgm");
        EXPECT_FLOAT_EQ(music->volume, 1.0f);
        EXPECT_TRUE(music->isPlaying());
        EXPECT_FALSE(log.Contains("rror")) << log.Text();

        auto leaving = world.scenes().Unload(Quillamor::Mgrs::kRoomSceneName);
        StepUntil([&] { return leaving->done; }, 10);
        EXPECT_EQ(Theme(), nullptr);
        EXPECT_EQ(Quillamor::Frameworks::Provided<Quillamor::Mgrs::IBonusGamePrefabSource>(), nullptr);
    }
}

// The room's free-spin effects start off: each image pair fades to its normal artwork over 0.5 s
// and the switched-on objects are hidden; switched on, they cross-fade the other way.
TEST_F(RoomSceneTest, FreeSpinEffectsStartOffAndSwapWhenSwitched) {
    DownloadTheme(1);
    EnterRoom(1);
    ASSERT_NE(Theme(), nullptr) << log.Text();
    Image* normal = ImageAt("FreeSpinEffects/Swap/Normal");
    Image* freeSpin = ImageAt("FreeSpinEffects/Swap/FreeSpin");
    ASSERT_TRUE(normal != nullptr && freeSpin != nullptr);
    EXPECT_FALSE(ThemeObject("FreeSpinEffects/Glow/Sparkles")->activeSelf());
    Theme()->ToogleFreeSpinEffect(true);
    EXPECT_TRUE(ThemeObject("FreeSpinEffects/Glow/Sparkles")->activeSelf());
    RunFor(0.25f);
    EXPECT_GT(normal->alpha(), 0.1f);
    EXPECT_LT(normal->alpha(), 0.9f);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(normal->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(freeSpin->alpha(), 1.0f);
    Theme()->ToogleFreeSpinEffect(false);
    RunFor(0.55f);
    EXPECT_FLOAT_EQ(normal->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(freeSpin->alpha(), 0.0f);
    EXPECT_FALSE(ThemeObject("FreeSpinEffects/Glow/Sparkles")->activeSelf());
}

// The room start runs on the room scene's first frame: theme, music, channel. The theme's scene
// manager starts on its own first frame after that: skin, free-spin effects off, then the
// machine's set-up, which therefore finds the theme loaded, the skin on, the music asked for and
// the channel in the room's mode.
TEST_F(RoomSceneTest, TheFirstFramesRunThemeSkinEffectsThenTheMachine) {
    DownloadTheme(1);
    struct Seen {
        int64_t frame = -1;
        bool skinOn = false, effectsOff = false, musicAsked = false, channelSwitched = false;
    } seen;
    auto watch = [&] {
        seen.frame = world.clock().frameCount;
        seen.skinOn = ImageAt("Background/Left") != nullptr && ImageAt("Background/Left")->sprite != nullptr;
        seen.effectsOff = !ThemeObject("FreeSpinEffects/Glow/Sparkles")->activeSelf();
        seen.musicAsked = log.Contains("Play BGM Name : golden_quill_bgm");
        seen.channelSwitched = channel->modes == std::vector<SocketIOChannelMode>{SocketIOChannelMode::Game};
    };
    Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedCasinoId = 1;
    world.scenes().LoadAdditive(Quillamor::Mgrs::kRoomSceneName);
    ASSERT_TRUE(StepUntil([] { return Machine() != nullptr; }, 10));
    // The machine manager exists from the scene's build on; its set-up comes later.
    Machine()->onInit += quill::engine::Callback<>::Bound(Machine(), watch);
    const int64_t builtIn = world.clock().frameCount;
    EXPECT_EQ(Theme(), nullptr) << "the theme waits for the room start";
    ASSERT_TRUE(StepUntil([&] { return channel->switchedInFrame >= 0; }, 5));
    EXPECT_EQ(channel->switchedInFrame, builtIn + 1) << "the room start ran on the scene's first frame";
    EXPECT_NE(Theme(), nullptr);
    EXPECT_FALSE(Machine()->isInitialized()) << "the theme's scene manager has not had its first frame yet";
    ASSERT_TRUE(StepUntil([] { return Machine()->isInitialized(); }, 5));
    EXPECT_EQ(seen.frame, channel->switchedInFrame + 1);
    EXPECT_TRUE(seen.skinOn && seen.effectsOff && seen.musicAsked && seen.channelSwitched) << log.Text();
}

struct UnloadableCase {
    const char* what;
    std::function<void(const std::filesystem::path& cached)> spoil;
};

// A casino theme that cannot be loaded (no bundle in the cache, a damaged one, or one without the
// record named like it) leaves the room on the fallback theme, with a warning; a damaged file is
// removed so the lobby can fetch it again.
TEST_F(RoomSceneTest, AThemeThatDoesNotLoadKeepsTheFallbackTheme) {
    const UnloadableCase cases[] = {
        {"missing", [](const std::filesystem::path&) {}},
        {"corrupt", [](const std::filesystem::path& cached) { ASSERT_TRUE(quill::storage::WriteFileAtomic(cached, "QUILLBDL not quite").ok()); }},
        {"another casino's bundle", [](const std::filesystem::path& cached) {
             std::filesystem::copy_file(std::filesystem::path(QUILL_DEMO_BUNDLE_DIR) / "silver_lantern", cached);
         }},
    };
    for (const UnloadableCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto cached = *Quillamor::Mgrs::BundleCachePath("golden_quill");
        quill::storage::RemoveFile(cached);
        c.spoil(cached);
        log.Clear();
        EnterRoom(1);
        ASSERT_NE(Theme(), nullptr) << log.Text();
        EXPECT_EQ(Theme()->_slotSceneConfig->name(), "fallback_theme");
        EXPECT_TRUE(Machine()->isInitialized());
        EXPECT_TRUE(log.Contains("the room keeps its fallback theme")) << log.Text();
        EXPECT_FALSE(quill::storage::FileExists(cached)) << "nothing damaged is kept";
        auto leaving = world.scenes().Unload(Quillamor::Mgrs::kRoomSceneName);
        StepUntil([&] { return leaving->done; }, 10);
    }
}

// The scene-loading unit of the enter-room and leave-room flows builds the room scene of the
// content and takes it away again.
TEST_F(RoomSceneTest, TheSceneLoadingUnitBuildsTheRoomAndTakesItAway) {
    DownloadTheme(1);
    Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedCasinoId = 1;
    RunLoadSceneUnit(true);
    EXPECT_TRUE(world.scenes().IsLoaded(Quillamor::Mgrs::kRoomSceneName));
    ASSERT_TRUE(StepUntil([] { return Machine() != nullptr && Machine()->isInitialized(); }, 10)) << log.Text();
    ASSERT_NE(Theme(), nullptr);
    EXPECT_EQ(Theme()->_slotSceneConfig->name(), "golden_quill");

    RunLoadSceneUnit(false);
    EXPECT_FALSE(world.scenes().IsLoaded(Quillamor::Mgrs::kRoomSceneName));
    EXPECT_EQ(Theme(), nullptr);
    EXPECT_EQ(Machine(), nullptr);
    EXPECT_FALSE(log.Contains("could not be")) << log.Text();
}

// A casino without an entry in the bundle list plays on the fallback theme, and nothing is logged
// for it.
TEST_F(RoomSceneTest, ACasinoWithoutABundleEntryUsesTheFallbackTheme) {
    EnterRoom(99);
    ASSERT_NE(Theme(), nullptr) << log.Text();
    EXPECT_EQ(Theme()->_slotSceneConfig->name(), "fallback_theme");
    EXPECT_EQ(ImageAt("Background/Left")->sprite, nullptr) << "the fallback keeps the editor's artwork";
    EXPECT_FALSE(log.Contains("fallback")) << log.Text();
    EXPECT_EQ(channel->modes, std::vector<SocketIOChannelMode>{SocketIOChannelMode::Game});
}

}  // namespace
}  // namespace Quillamor::API::Testing
