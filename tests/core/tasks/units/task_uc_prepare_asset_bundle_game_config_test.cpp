#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/net/game_http.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/units/task_uc_prepare_asset_bundle_game_config.h"
#include "platform/engine/console.h"
#include "queue_watch.h"
#include "tests/core/bundles/game_config_cache_scene.h"

using namespace Quillamor::Mgrs;
using quill::test::FaultKind;

namespace {

const std::string kGameConfigPath = "/json/bundles/gameconfig";
const std::string kUnit = "Task PrepareAssetBundleGameConfig";

// The bundle cache fetching from the stand-in server, and a task manager running
// "Task PrepareAssetBundleGameConfig" then "Next".
class PrepareUnit : public ::testing::Test, protected GameConfigCacheScene {
protected:
    QueueWatch watch{world};

    void SetUp() override { world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>(); }

    void Run() {
        watch.HandOver("Login Loading", {Quillamor::Task::TaskUC_PrepareAssetBundleGameConfig::CreateTask(kUnit), NextTask()});
        ASSERT_TRUE(watch.StepUntil([&] {
            Quillamor::GameHttp::Of(world).client().WaitForActivity(std::chrono::milliseconds(5));
            return watch.QueueDone();
        }, 4000));
        EXPECT_EQ(watch.EndCount(kUnit), 1);
        EXPECT_EQ(watch.StartFrame("Next"), watch.EndFrame(kUnit) + 1);
    }
};

TEST_F(PrepareUnit, WithTheBundleCachedItEndsInsideItsStart) {
    std::filesystem::copy_file(std::filesystem::path(QUILL_DEMO_BUNDLE_DIR) / "gameconfig", Cached());
    Run();
    EXPECT_EQ(watch.EndFrame(kUnit), watch.StartFrame(kUnit));
    EXPECT_NE(mgr->_gameConfig, nullptr);
    EXPECT_TRUE(server.Requests(kGameConfigPath).empty());
}

// It waits while the download fails and is tried again, and ends once the bundle is saved.
TEST_F(PrepareUnit, WithoutTheBundleItEndsOnceTheDownloadIsSaved) {
    server.InjectFault({.kind = FaultKind::Status500, .path = kGameConfigPath, .times = 1});
    Run();
    EXPECT_GT(watch.EndFrame(kUnit), watch.StartFrame(kUnit));
    EXPECT_EQ(server.Requests(kGameConfigPath).size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(Cached()));
}

TEST_F(PrepareUnit, WithoutABundleManagerItEndsAtOnceWithTheReason) {
    quill::engine::ConsoleCapture log;
    world.Destroy(mgr->gameObject());
    Run();
    EXPECT_EQ(watch.EndFrame(kUnit), watch.StartFrame(kUnit));
    EXPECT_TRUE(log.Contains("TaskUC_PrepareAssetBundleGameConfig: no AssetBundleMgr in this scene")) << log.Text();
}

}  // namespace
