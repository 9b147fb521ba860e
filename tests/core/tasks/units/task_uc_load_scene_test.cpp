#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/framework/provided.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/units/task_uc_load_scene.h"
#include "core/ties/room_scene_switch_stores.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template.h"
#include "queue_watch.h"
#include "tests/core/ui/screen_scene.h"

using namespace quill::engine;
using Quillamor::Task::TaskUC_LoadScene;

namespace {

// The game stores' side of a scene switch, journaling into the scene's journal.
class StoresDouble final : public Component, public Quillamor::Mgrs::IRoomSceneSwitchStores {
    QUILL_COMPONENT(StoresDouble)
public:
    std::shared_ptr<Journal> journal;
    void SetIsInLobby(bool isInLobby) override { journal->push_back(std::string("stores SetIsInLobby ") + (isInLobby ? "true" : "false")); }
    void SwitchOffPeriodicOperations() override { journal->push_back("stores SwitchOffPeriodicOperations"); }
};

// The main scene's screens, a task manager, the chosen room (a tournament room with a theme
// jackpot) and, unless asked otherwise, the stores and a small room scene to load.
struct RoomSceneSwitch {
    ScreenScene scene;
    QueueWatch watch{scene.world};
    ConsoleCapture log;

    explicit RoomSceneSwitch(bool withStores = true, bool withRoomScene = true) {
        World& world = scene.world;
        world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>();
        auto* rooms = world.CreateObject("GameMgr")->AddComponent<RoomSourceDouble>();
        rooms->room = Quillamor::UIs::SelectedRoom{7, 1, "true", "true"};
        rooms->themeJackpot = true;
        Quillamor::Frameworks::Provide<Quillamor::UIs::ISelectedRoomSource>(rooms);
        if (withStores) {
            auto* stores = rooms->gameObject()->AddComponent<StoresDouble>();
            stores->journal = scene.journal;
            Quillamor::Frameworks::Provide<Quillamor::Mgrs::IRoomSceneSwitchStores>(stores);
        }
        if (withRoomScene)
            world.assets().Add(std::make_shared<Template>(
                std::string(TaskUC_LoadScene::kRoomScene),
                nlohmann::json::parse(R"({"name": "scene_InGame", "children": [{"name": "SlotMachine"}]})")));
    }

    // Runs "Load Scene" (loading or unloading) and then "Next" until the queue is done; the
    // journal of the scene from the start of the run.
    Journal Run(const std::string& queue, bool isLoad) {
        scene.Take();
        watch.HandOver(queue, {LoadSceneUnit(isLoad), NextTask()});
        EXPECT_TRUE(watch.StepUntil([&] { return watch.QueueDone(); }));
        EXPECT_EQ(watch.EndCount("Load Scene"), 1);
        EXPECT_EQ(watch.StartFrame("Next"), watch.EndFrame("Load Scene") + 1);
        return scene.Take();
    }
    bool RoomLoaded() { return scene.world.scenes().IsLoaded(TaskUC_LoadScene::kRoomScene); }
    bool Shown(Quillamor::UIs::UIView* panel) const { return panel->gameObject()->activeSelf(); }
};

TEST(LoadScene, LoadsTheRoomSceneThenSwitchesTheBarsPanelsAndStoresAndUnloadsItAgain) {
    RoomSceneSwitch room;
    EXPECT_EQ(room.Run("Enter Room", true), (Journal{"OverlayBar SwitchBottomBar room", "stores SetIsInLobby false",
                                                     "Ranking OnEnter AttachOpen AttachClosed",
                                                     "ThemeJackpot OnEnter AttachOpen AttachClosed",
                                                     "stores SwitchOffPeriodicOperations"}));
    ASSERT_TRUE(room.RoomLoaded());
    EXPECT_NE(room.scene.world.scenes().Root(TaskUC_LoadScene::kRoomScene)->Find("SlotMachine"), nullptr);
    EXPECT_TRUE(room.Shown(room.scene.ranking));
    EXPECT_TRUE(room.Shown(room.scene.themeJackpot));
    EXPECT_TRUE(room.Shown(room.scene.spinProgress));

    EXPECT_EQ(room.Run("Leave Room", false),
              (Journal{"OverlayBar SwitchBottomBar lobby", "stores SetIsInLobby true", "stores SwitchOffPeriodicOperations"}));
    EXPECT_FALSE(room.RoomLoaded());
    EXPECT_FALSE(room.Shown(room.scene.ranking));
    EXPECT_FALSE(room.Shown(room.scene.themeJackpot));
    EXPECT_FALSE(room.Shown(room.scene.spinProgress));
    EXPECT_FALSE(room.log.Contains("TaskUC_LoadScene")) << room.log.Text();
}

// The unit switches things only once the scene operation is done: the frame in which it ends.
TEST(LoadScene, NothingSwitchesBeforeTheSceneHasLoaded) {
    RoomSceneSwitch room;
    TaskUC_LoadScene* unit = LoadSceneUnit(true);
    room.watch.HandOver("Enter Room", {unit});
    while (room.watch.EndFrame("Load Scene") < 0 && room.scene.world.clock().frameCount < 60) {
        EXPECT_EQ(room.scene.Take(), Journal{}) << "frame " << room.scene.world.clock().frameCount;
        room.watch.Step();
    }
    EXPECT_TRUE(unit->_levelLoader->done);
    EXPECT_FALSE(unit->isStarted);
    EXPECT_EQ(room.scene.Take().size(), 5u);
}

// An unknown room scene ends the unit with the reason and switches nothing; unloading a room
// scene that is not loaded says so and leaves the lobby switched as an unload would.
TEST(LoadScene, ASceneThatCannotSwitchEndsTheUnitWithTheReason) {
    struct Case {
        const char* what;
        bool isLoad;
        const char* engineLine;
        const char* unitLine;
        Journal switched;
    };
    const Case cases[] = {
        {"no room scene to load", true, "Scene 'scene_InGame' couldn't be loaded because it is unknown",
         "TaskUC_LoadScene: the scene scene_InGame could not be loaded; nothing is switched", {}},
        {"no room scene loaded to unload", false, "Scene 'scene_InGame' couldn't be unloaded because it is not loaded",
         "TaskUC_LoadScene: the scene scene_InGame was not loaded; the lobby is switched to all the same",
         {"OverlayBar SwitchBottomBar lobby", "stores SetIsInLobby true", "stores SwitchOffPeriodicOperations"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomSceneSwitch room(true, false);
        EXPECT_EQ(room.Run("Switch Room", c.isLoad), c.switched);
        EXPECT_TRUE(room.log.Contains(c.engineLine)) << room.log.Text();
        EXPECT_TRUE(room.log.Contains(c.unitLine)) << room.log.Text();
        EXPECT_FALSE(room.RoomLoaded());
    }
}

TEST(LoadScene, WithoutTheStoresItWarnsAndStillSwitchesTheScreens) {
    RoomSceneSwitch room(false);
    EXPECT_EQ(room.Run("Enter Room", true), (Journal{"OverlayBar SwitchBottomBar room", "Ranking OnEnter AttachOpen AttachClosed",
                                                     "ThemeJackpot OnEnter AttachOpen AttachClosed"}));
    EXPECT_TRUE(room.log.Contains("TaskUC_LoadScene: no game store in this scene learns that the room scene loaded"))
        << room.log.Text();
    EXPECT_TRUE(room.RoomLoaded());
}

}  // namespace
