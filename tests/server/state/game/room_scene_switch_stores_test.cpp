#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/debug/debug_mgr.h"
#include "core/framework/provided.h"
#include "core/tasks/task_mgr.h"
#include "core/ties/room_scene_switch_stores.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "server/state/store_objects.h"
#include "tests/core/tasks/units/queue_watch.h"

using namespace Quillamor::Mgrs;

namespace {

// The stores as the main scene builds them, the task manager and a small room scene: the
// scene-loading unit reaches the stores through the tie they provide.
struct StoresScene {
    quill::engine::World world;
    GameMgr* game = nullptr;
    PlayerMgr* player = nullptr;
    std::vector<bool> toldInLobby;
    QueueWatch watch{world};

    StoresScene() {
        world.CreateObject("DebugMgr")->AddComponent<DebugMgr>()->isScreenDebug = false;
        world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>();
        game = BuildGameMgr(world);
        player = BuildPlayerMgr(world);
        world.assets().Add(std::make_shared<quill::engine::Template>(
            "scene_InGame", nlohmann::json::parse(R"({"name": "scene_InGame"})")));
        game->_switchSceneUpdateHandler->AddIsInLobbyCB(
            quill::engine::Callback<bool>([this](bool isInLobby) { toldInLobby.push_back(isInLobby); }));
        toldInLobby.clear();
    }
    void SwitchOn() {
        game->_allRoomThemeJackpotHandler->ToggleOperation(true);
        player->_playerRoomThemeJackpotHandler->ToggleOperation(true);
        player->_playerRoomTournamentHandler->ToggleOperation(true);
    }
    std::vector<bool> Ready() const {
        return {game->_allRoomThemeJackpotHandler->_isReady, player->_playerRoomThemeJackpotHandler->_isReady,
                player->_playerRoomTournamentHandler->_isReady};
    }
    // Runs one "Load Scene" unit to its end.
    void Switch(bool isLoad) {
        watch.HandOver(isLoad ? "Enter Room" : "Leave Room", {LoadSceneUnit(isLoad)});
        ASSERT_TRUE(watch.StepUntil([&] { return watch.EndFrame("Load Scene") > 0; }, 30));
    }
};

TEST(RoomSceneSwitchStores, TheGameStoreProvidesTheSceneSwitchAndItSetsTheFlagAndStopsThePeriodicWork) {
    StoresScene stores;
    ASSERT_NE(Quillamor::Frameworks::Provided<IRoomSceneSwitchStores>(), nullptr);
    for (bool isLoad : {true, false}) {
        SCOPED_TRACE(isLoad ? "room scene loaded" : "room scene unloaded");
        stores.SwitchOn();
        stores.Switch(isLoad);
        EXPECT_EQ(stores.game->_switchSceneUpdateHandler->IsInLobby(), !isLoad);
        EXPECT_EQ(stores.toldInLobby, std::vector<bool>{!isLoad});
        EXPECT_EQ(stores.Ready(), (std::vector<bool>{false, false, false}));
        stores.toldInLobby.clear();
    }
}

}  // namespace
