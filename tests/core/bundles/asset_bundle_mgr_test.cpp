#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/debug/debug_mgr.h"
#include "core/net/game_http.h"
#include "core/settings/common.h"
#include "core/ties/asset_bundle_list_source.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"
#include "tests/core/bundles/game_config_cache_scene.h"
#include "tests/support/deep_manifest_bundle.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"

using namespace Quillamor::Mgrs;
using quill::engine::ConsoleCapture;
using quill::test::Fault;
using quill::test::FaultKind;
using quill::test::StandInServer;

namespace {

// At 1/60 s a frame this is about 67 s of game time. The cap turns a download that never ends into
// a failed test instead of a hang.
constexpr int kMaxFrames = 4000;
// The path as the server records it, used both to aim faults and to count requests. It must match
// the list's "bundles/" plus "gameconfig" under the JSON base.
const std::string kGameConfigPath = "/json/bundles/gameconfig";

// What a progress callback was told, in order.
struct Reports {
    std::vector<std::pair<float, bool>> calls;
    // The frame of the latest done report, or -1 before the first one.
    int64_t doneFrame = -1;
    bool Done() const { return doneFrame >= 0; }
    // Counts the reports without the done flag. When the number of calls is exactly one more than
    // this, done was reported once.
    size_t Progress() const {
        size_t n = 0;
        for (const auto& c : calls) n += c.second ? 0 : 1;
        return n;
    }
};

// A file that cannot be read gives an empty string, so a missing download shows up as a mismatch
// with the packed bytes.
std::string Bytes(const std::filesystem::path& file) {
    auto read = quill::storage::ReadTextFile(file);
    return read ? *read : std::string();
}

class AssetBundleMgrTest : public ::testing::Test, protected GameConfigCacheScene {
protected:
    const std::filesystem::path packed = std::filesystem::path(QUILL_DEMO_BUNDLE_DIR) / "gameconfig";

    // The record is shared with the callback, so it stays valid for a late report even after the
    // test has let go of it or started another preparation.
    std::shared_ptr<Reports> Prepare() {
        auto reports = std::make_shared<Reports>();
        mgr->PrepareGameConfig(Recorder(reports));
        return reports;
    }
    CBWithFloatNBool Recorder(const std::shared_ptr<Reports>& reports) {
        // Captures the fixture for its clock, so the callback must not be called once the fixture
        // is gone.
        return [this, reports](float progress, bool done) {
            reports->calls.emplace_back(progress, done);
            if (done) reports->doneFrame = world.clock().frameCount;
        };
    }

    template <class Done>
    bool StepUntil(Done done) {
        // Each round waits up to 5 ms of real time for the network and then advances the game by
        // one frame, so real and game time do not run at the same rate. If the condition already
        // holds, nothing is stepped.
        for (int i = 0; i < kMaxFrames && !done(); ++i) {
            Quillamor::GameHttp::Of(world).client().WaitForActivity(std::chrono::milliseconds(5));
            world.Step(1.0f / 60);
        }
        return done();
    }
};

}  // namespace

TEST_F(AssetBundleMgrTest, ACachedBundleIsLoadedAndReportedDoneInsideTheCall) {
    std::filesystem::copy_file(packed, Cached());
    ConsoleCapture log;
    auto reports = Prepare();
    // No frame has been stepped yet, so the load and its single report both happened inside the
    // call, with no progress reports before it.
    EXPECT_EQ(reports->calls, (std::vector<std::pair<float, bool>>{{1.0f, true}}));
    ASSERT_NE(mgr->_gameConfig, nullptr);
    EXPECT_TRUE(log.Contains("AssetBundle : IsFileExist : " + Cached().string() + ", True")) << log.Text();
    EXPECT_TRUE(log.Contains("AssetBundle : GameConfig AB is existed. Load it from local"));

    log.Clear();
    auto config = mgr->GetGameConfigAB();
    // The same object as before: a config that is already loaded is handed out again, not read a
    // second time.
    EXPECT_EQ(config, mgr->_gameConfig);
    EXPECT_TRUE(log.Contains("GameInfo : Get Type gameconfig"));
    EXPECT_TRUE(log.Contains("GameInfo : There is game config "));
    EXPECT_EQ(config->_objectName, "GameConfig");
    ASSERT_NE(config->_loginWallpaper, nullptr);
    EXPECT_EQ(config->_loginWallpaper->name(), "login_wallpaper");
    ASSERT_EQ(config->_adSprites.size(), 1u);
    ASSERT_NE(config->getIconByID("1"), nullptr);
    EXPECT_EQ(config->getIconByID("1")->name(), "casino_icon_1");
    EXPECT_TRUE(log.Contains("UI : Get icon sprite with ID: 1, name: casino_icon_1"));
    EXPECT_TRUE(log.Contains("GameInfo : Get Casino ID:1"));
    // An ID without an icon gives null, not a substitute sprite.
    EXPECT_EQ(config->getIconByID("2"), nullptr);
    EXPECT_TRUE(server.Requests(kGameConfigPath).empty());
}

TEST_F(AssetBundleMgrTest, AnAbsentBundleIsDownloadedWithProgressAndLoadedOnTheNextGet) {
    // Holds the reply back for 350 ms, long enough for at least three reports at a spacing of
    // about 0.1 s.
    server.InjectFault({.kind = FaultKind::Delay, .path = kGameConfigPath, .delayMs = 350});
    ConsoleCapture log;
    auto reports = Prepare();
    EXPECT_FALSE(reports->Done());
    ASSERT_TRUE(StepUntil([&] { return reports->Done(); }));

    EXPECT_GE(reports->Progress(), 3u) << "progress about every 0.1 s while the transfer runs";
    EXPECT_EQ(reports->calls.back(), std::make_pair(1.0f, true));
    EXPECT_EQ(reports->calls.size(), reports->Progress() + 1) << "done is reported once";
    EXPECT_EQ(mgr->_gameConfig, nullptr) << "not loaded by the download";
    EXPECT_EQ(Bytes(Cached()), Bytes(packed));
    // The done callback can come before the progress routine notices the end, so this line needs a
    // few more frames.
    EXPECT_TRUE(StepUntil([&] { return log.Contains("AssetBundle : DL Done"); })) << "the progress routine ends at its next look";
    for (const std::string& line : std::vector<std::string>{"AssetBundle : NO Local GameConfig AB", "AssetBundle : serverRelativePath : bundles/gameconfig",
          "AssetBundle : ServerFull Path : " + server.JsonBase() + "/bundles/gameconfig",
          "AssetBundle : Local Full Path : " + Cached().string(), "Downloaded 0", "AssetBundle : DL Done",
          "AssetBundle : Save File"}) {
        EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.Text();
    }
    EXPECT_NE(mgr->GetGameConfigAB(), nullptr);
    EXPECT_TRUE(log.Contains("AssetBundle : GameConfig AB is existed. Load it from local"));
    // Still one request after the load, so the config came from the saved file and not from a
    // second download.
    EXPECT_EQ(server.Requests(kGameConfigPath).size(), 1u);
}

TEST_F(AssetBundleMgrTest, AServerErrorIsAFailedAttemptRetriedAfterAGrowingWait) {
    // The first two requests get the error and the third is served, which gives the two logged
    // errors and three requests checked below.
    server.InjectFault({.kind = FaultKind::Status500, .path = kGameConfigPath, .times = 2});
    ConsoleCapture log;
    const double start = world.clock().unscaledTime;
    auto reports = Prepare();
    ASSERT_TRUE(StepUntil([&] { return reports->Done(); }));

    EXPECT_EQ(log.Count("AssetBundle : GetAssetBundle error : HTTP status 500"), 2u) << log.Text();
    EXPECT_EQ(server.Requests(kGameConfigPath).size(), 3u);
    // Only a lower bound of 0.15 s, because frame steps and the transfers themselves add to the
    // waits.
    EXPECT_GE(world.clock().unscaledTime - start, 0.05 + 0.1) << "waits of 0.05 s, then 0.1 s (the cap)";
    EXPECT_GE(log.Count("Downloaded "), 3u) << "every attempt reports its progress";
    EXPECT_EQ(Bytes(Cached()), Bytes(packed)) << "the error pages were not saved";
    EXPECT_EQ(reports->calls.back(), std::make_pair(1.0f, true));
    EXPECT_EQ(reports->calls.size(), reports->Progress() + 1) << "done is reported once";
}

// A caller that bounds the attempts is told once they are used up, and nothing is tried or
// reported after; without failures the bound changes nothing.
TEST_F(AssetBundleMgrTest, ABoundedDownloadGivesUpAfterItsAttempts) {
    auto* casinos = world.CreateObject("Casinos")->AddComponent<AssetBundleMgr_AssetBundleCasinoHandler>();
    casinos->retryDelaySeconds = 0.05f;
    constexpr const char* kCasinoPath = "/json/bundles/golden_quill";
    server.InjectFault({.kind = FaultKind::Status500, .path = kCasinoPath, .times = 2});
    ConsoleCapture log;
    int gaveUp = 0;
    auto reports = std::make_shared<Reports>();
    AssetBundleDownloadLimit limit{.maxAttempts = 2, .onGiveUp = [&gaveUp] { ++gaveUp; }};
    ASSERT_TRUE(casinos->GetAssetBundle("bundles/golden_quill", Cached("golden_quill"), Recorder(reports), limit));
    ASSERT_TRUE(StepUntil([&] { return gaveUp == 1; }));
    for (int frame = 0; frame < 60; ++frame) {  // well past another retry's wait
        Quillamor::GameHttp::Of(world).client().WaitForActivity(std::chrono::milliseconds(5));
        world.Step(1.0f / 60);
    }
    EXPECT_EQ(gaveUp, 1);
    EXPECT_FALSE(reports->Done());
    EXPECT_EQ(server.Requests(kCasinoPath).size(), 2u);
    EXPECT_TRUE(log.Contains("AssetBundle : GetAssetBundle gave up after 2 attempts: ")) << log.Text();
    EXPECT_FALSE(std::filesystem::exists(Cached("golden_quill")));

    ASSERT_TRUE(casinos->GetAssetBundle("bundles/golden_quill", Cached("golden_quill"), Recorder(reports), limit));
    ASSERT_TRUE(StepUntil([&] { return reports->Done(); }));
    EXPECT_EQ(gaveUp, 1);
}

TEST_F(AssetBundleMgrTest, AStalledTransferTimesOutAndIsTriedAgain) {
    // Well below the 4 s delay, so the first attempt is given up before its reply arrives.
    handler->stallTimeoutSeconds = 1;
    server.InjectFault({.kind = FaultKind::Delay, .path = kGameConfigPath, .delayMs = 4000});
    ConsoleCapture log;
    auto reports = Prepare();
    ASSERT_TRUE(StepUntil([&] { return reports->Done(); }));
    // Matches only the start of the message, so the test does not depend on how the timeout is
    // worded.
    EXPECT_EQ(log.Count("AssetBundle : GetAssetBundle error : "), 1u) << log.Text();
    EXPECT_EQ(Bytes(Cached()), Bytes(packed));
}

TEST_F(AssetBundleMgrTest, AListWithoutAUsableBundleEndsThePreparationAndWritesNothing) {
    // The file name must be a plain name. Joining "/tmp/gameconfig" to a folder with
    // std::filesystem would drop the folder altogether, and ".." would climb out of it;
    // "sub/gameconfig" is refused although it would stay inside. The last two entries have a good
    // name but a URL path that is refused.
    const std::optional<AssetBundleListInfo> lists[] = {
        std::nullopt,
        AssetBundleListInfo{"bundles/", ""},
        AssetBundleListInfo{"bundles/", "../gameconfig"},
        AssetBundleListInfo{"bundles/", "/tmp/gameconfig"},
        AssetBundleListInfo{"bundles/", "sub/gameconfig"},
        AssetBundleListInfo{"bundles/", ".."},
        AssetBundleListInfo{"../../", "gameconfig"},
        AssetBundleListInfo{"@evil.example/", "gameconfig"},
    };
    for (const auto& list : lists) {
        const std::string label = list ? list->urlPath + " + " + list->base_game_config : "no list";
        bundleList->list = list;
        ConsoleCapture log;
        auto reports = Prepare();
        // The same single report as for a cached bundle, so a caller waiting for done is released.
        // Only the error line and the null config show the failure.
        EXPECT_EQ(reports->calls, (std::vector<std::pair<float, bool>>{{1.0f, true}})) << label;
        bool logged = false;
        for (const auto& line : log.Lines()) logged |= line.level == quill::engine::ConsoleLevel::Error;
        EXPECT_TRUE(logged) << label << "\n" << log.Text();
        EXPECT_EQ(mgr->GetGameConfigAB(), nullptr) << label;
    }
    // Gives a download that was started by mistake some frames to reach the server or the cache
    // before both are checked for emptiness.
    for (int frame = 0; frame < 10; ++frame) world.Step(1.0f / 60);
    EXPECT_TRUE(cache.Entries().empty());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AssetBundleMgrTest, ATruncatedCachedBundleIsDeletedAndFetchedAgainOncePerRun) {
    const std::string whole = Bytes(packed);
    quill::storage::WriteFileAtomic(Cached(), whole.substr(0, whole.size() / 2));
    ConsoleCapture log;
    auto reports = Prepare();
    // The broken file is found, fails to load and is removed within the call, and a download takes
    // its place, so done has to wait.
    EXPECT_FALSE(reports->Done()) << "fetched again";
    EXPECT_TRUE(log.Contains("could not be loaded; it is removed")) << log.Text();
    ASSERT_TRUE(StepUntil([&] { return reports->Done(); }));
    EXPECT_EQ(Bytes(Cached()), whole);
    EXPECT_NE(mgr->GetGameConfigAB(), nullptr);

    // Drops the loaded config so that the next preparation has to read the file again.
    mgr->_gameConfig = nullptr;
    quill::storage::WriteFileAtomic(Cached(), whole.substr(0, 100));
    reports = Prepare();
    // The one repeat fetch is already used up, so the second broken file is deleted and the
    // preparation ends inside the call. This keeps a bundle that is always broken from being
    // fetched over and over.
    EXPECT_EQ(reports->calls, (std::vector<std::pair<float, bool>>{{1.0f, true}})) << "not a second time in one run";
    EXPECT_FALSE(quill::storage::FileExists(Cached()));
    EXPECT_EQ(mgr->GetGameConfigAB(), nullptr);
    EXPECT_EQ(server.Requests(kGameConfigPath).size(), 1u);
}

// Its checksums hold, but its manifest nests 20,000 levels deep: the reader refuses it like any
// bundle that does not load, so the cache replaces it instead of failing on every start.
TEST_F(AssetBundleMgrTest, ACachedBundleWithATooDeepManifestIsDeletedAndFetchedAgain) {
    const std::vector<uint8_t> hostile = quill::testing::DeepManifestBundle("gameconfig", "{}", 20000);
    quill::storage::WriteFileAtomic(Cached(), std::string(hostile.begin(), hostile.end()));
    ConsoleCapture log;
    auto reports = Prepare();
    EXPECT_FALSE(reports->Done()) << "fetched again";
    EXPECT_TRUE(log.Contains("arrays and objects nest deeper than 128 levels")) << log.Text();
    EXPECT_TRUE(log.Contains("could not be loaded; it is removed")) << log.Text();
    ASSERT_TRUE(StepUntil([&] { return reports->Done(); }));
    EXPECT_EQ(Bytes(Cached()), Bytes(packed));
    EXPECT_NE(mgr->GetGameConfigAB(), nullptr);
    EXPECT_EQ(server.Requests(kGameConfigPath).size(), 1u);
}

TEST_F(AssetBundleMgrTest, AReplyThatIsNoBundleIsDeletedWhenItFailsToLoad) {
    server.InjectFault({.kind = FaultKind::Empty, .path = kGameConfigPath});
    auto reports = Prepare();
    // An empty body still counts as a finished download, because the content is not examined until
    // the bundle is loaded.
    ASSERT_TRUE(StepUntil([&] { return reports->Done(); }));
    ConsoleCapture log;
    EXPECT_EQ(mgr->GetGameConfigAB(), nullptr);
    EXPECT_TRUE(log.Contains("could not be loaded; it is removed")) << log.Text();
    // With the bad file gone, a later preparation does not find it in the cache and take it for a
    // bundle.
    EXPECT_TRUE(cache.Entries().empty());
}

TEST_F(AssetBundleMgrTest, TwoDownloadsOnOneHandlerEachReportTheirOwnProgress) {
    auto* casinos = world.CreateObject("Casinos")->AddComponent<AssetBundleMgr_AssetBundleCasinoHandler>();
    server.InjectFault({.kind = FaultKind::Delay, .path = "/json/bundles/golden_quill", .delayMs = 150});
    // The first reply is held for 150 ms and this one for 700 ms, which leaves about 550 ms in
    // which only the second download is running.
    server.InjectFault({.kind = FaultKind::Delay, .path = kGameConfigPath, .delayMs = 700});
    auto first = std::make_shared<Reports>();
    auto second = std::make_shared<Reports>();
    ASSERT_TRUE(casinos->GetAssetBundle("bundles/golden_quill", Cached("golden_quill"), Recorder(first)));
    ASSERT_TRUE(casinos->GetAssetBundle("bundles/gameconfig", Cached("gameconfig"), Recorder(second)));
    ASSERT_TRUE(StepUntil([&] { return first->Done(); }));
    // Taken when the first download ends, so that only reports made after that moment count
    // towards the two required below.
    const size_t secondSoFar = second->Progress();
    ASSERT_TRUE(StepUntil([&] { return second->Done(); }));
    EXPECT_GE(second->Progress() - secondSoFar, 2u) << "the second download keeps reporting after the first ended";

    auto theme = casinos->LoadAssetBundleFile("golden_quill");
    ASSERT_NE(theme, nullptr);
    // The empty default makes a missing key fail the comparison.
    EXPECT_EQ(theme->root().value("_objectName", ""), "SceneSlotConfig");
    EXPECT_NE(theme->assets().Find("symbol_1"), nullptr) << "the theme's sprites outlive the closed bundle";
    EXPECT_EQ(casinos->LoadAssetBundleFile("../golden_quill"), nullptr);
}

TEST_F(AssetBundleMgrTest, AHandlerThatCannotRunItsDownloadEndsThePreparationInsteadOfHanging) {
    handler->gameObject()->SetActive(false);
    ConsoleCapture log;
    auto reports = Prepare();
    // No frame is stepped before this check: the preparation has to report done itself, since an
    // inactive handler cannot run the routine that would do so later.
    EXPECT_TRUE(reports->Done());
    EXPECT_TRUE(log.Contains("inactive")) << log.Text();
    EXPECT_TRUE(server.Requests(kGameConfigPath).empty());
}

TEST_F(AssetBundleMgrTest, AHandlerGoingInactiveMidDownloadCancelsItsTransfer) {
    server.InjectFault({.kind = FaultKind::Delay, .path = kGameConfigPath, .delayMs = 350});
    auto reports = Prepare();
    // One frame lets the download get under way, and the delayed reply keeps it open when the
    // handler is switched off.
    world.Step(1.0f / 60);
    ConsoleCapture log;
    handler->gameObject()->SetActive(false);
    EXPECT_TRUE(log.Contains("AssetBundle : A bundle download was stopped: its handler went inactive")) << log.Text();
    // Checked without another step, so the transfer has to be cancelled while the object is being
    // deactivated, not on a later frame.
    EXPECT_EQ(Quillamor::GameHttp::Of(world).client().Pending(), 0u);
}
