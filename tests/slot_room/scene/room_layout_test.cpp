#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/debug/debug_mgr.h"
#include "core/framework/provided.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_components.h"
#include "server/ties/socket_io_mode_switch.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "slot_room/scene/pre_slot_scene_mgr.h"
#include "slot_room/scene/room_scene_content.h"
#include "slot_room/scene/slot_scene_mgr.h"
#include "slot_room/scene/slot_scene_mgr_change_skin_handler.h"

namespace {

using nlohmann::json;
using quill::engine::ConsoleCapture;
using quill::engine::Template;
using quill::engine::World;

class ChannelCount : public quill::engine::Component, public Quillamor::Mgrs::ISocketIOModeSwitch {
    QUILL_COMPONENT(ChannelCount)
public:
    int switches = 0;
    void SwapeMode(Quillamor::Mgrs::SocketIOChannelMode) override { ++switches; }

protected:
    void Awake() override { Quillamor::Frameworks::Provide<Quillamor::Mgrs::ISocketIOModeSwitch>(this); }
};

// A world with the room scene's content and no game server: the room plays on its fallback theme.
class RoomLayoutTest : public ::testing::Test {
protected:
    World world;
    ConsoleCapture log;
    ChannelCount* channel = nullptr;

    void SetUp() override {
        world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
        quill::ui::RegisterComponents(world.registry());
        ASSERT_TRUE(Quillamor::Mgrs::LoadRoomSceneContent(world)) << log.Text();
        channel = world.CreateObject("SocketIOMgr")->AddComponent<ChannelCount>();
    }

    json RoomTree() { return world.assets().Find<Template>(std::string(Quillamor::Mgrs::kRoomSceneName))->tree(); }
    // The shipped room scene's children: the room start, the machine, the reels, the symbol.
    static json& Reels(json& room) { return room["children"][2]["children"]; }
    static json& RoomStart(json& room) { return room["children"][0]["components"][0]["fields"]; }
    static json& Reel(json& room, int index) { return Reels(room)[static_cast<size_t>(index)]["components"][0]["fields"]; }

    // Loads a room scene of that tree and lets it start.
    void Enter(const json& room) {
        world.assets().Add(std::make_shared<Template>("scene_Test", room));
        auto loading = world.scenes().LoadAdditive("scene_Test");
        for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
        ASSERT_TRUE(loading->done && loading->succeeded);
    }
    void Leave() {
        auto leaving = world.scenes().Unload("scene_Test");
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
        EXPECT_TRUE(leaving->done && leaving->succeeded);
    }
};

struct BrokenRoom {
    const char* what;
    std::function<void(json& room)> breakIt;
    const char* logged;
};

// A room whose reels the machine could not run on, or that has no theme to build from, is not
// built: the error says why, no theme content, music, channel switch or machine set-up follows,
// and the scene still unloads when the player leaves.
TEST_F(RoomLayoutTest, ARoomThatCannotBeBuiltIsLeftEmptyAndLeavesCleanly) {
    const BrokenRoom cases[] = {
        {"four reels", [](json& room) { Reels(room).erase(4); }, "the room has 4 reels, not 5"},
        {"a strip ending above the bottom cell", [](json& room) { Reel(room, 2)["_endPt"] = {0, 0, 0}; }, "reel 2 ends its strip above the bottom cell"},
        {"a strip too short for three cells", [](json& room) { Reel(room, 1)["_startPt"] = {0, 100, 0}; }, "reel 1 starts its strip below the top cell"},
        {"no symbol size", [](json& room) { Reel(room, 0)["_slotPrefabSize"] = {180, 0}; }, "reel 0 has no symbol size"},
        {"no strip container", [](json& room) { Reel(room, 3).erase("_attachParent"); }, "reel 3 has no strip container"},
        {"reels out of order", [](json& room) { Reels(room)[4]["transform"]["position"] = {-900, 0, 0}; },
         "reel 4 is not right of reel 3"},
        {"no theme at all", [](json& room) { RoomStart(room).erase("_slotSceneConfig"); }, "there is no theme record"},
        {"a theme without scene content", [](json& room) { RoomStart(room)["_slotSceneConfig"] = "bare_theme"; },
         "the theme 'bare_theme' has no scene content"},
        {"a theme whose content has no scene manager", [](json& room) { RoomStart(room)["_slotSceneConfig"] = "managerless_theme"; },
         "the scene content of the theme 'managerless_theme' has no scene manager"},
    };
    world.assets().Add(std::make_shared<SceneSlotConfig>("bare_theme"));
    auto managerless = std::make_shared<SceneSlotConfig>("managerless_theme");
    managerless->_scene = std::make_shared<Template>("plain_content", json{{"name", "Plain"}});
    world.assets().Add(managerless);
    for (const BrokenRoom& c : cases) {
        SCOPED_TRACE(c.what);
        json room = RoomTree();
        c.breakIt(room);
        log.Clear();
        Enter(room);
        EXPECT_TRUE(log.Contains(std::string("The room cannot be built: ") + c.logged)) << log.Text();
        EXPECT_EQ(Quillamor::Mgrs::SlotSceneMgr::instance(), nullptr);
        ASSERT_NE(SlotMachineMgr::instance(), nullptr);
        EXPECT_FALSE(SlotMachineMgr::instance()->isInitialized());
        EXPECT_EQ(channel->switches, 0);
        EXPECT_EQ(Quillamor::Mgrs::PreSlotSceneMgr::instance()->themeScene(), nullptr);
        Leave();
        EXPECT_EQ(SlotMachineMgr::instance(), nullptr);
    }
}

// The shipped room scene builds on its fallback theme when no casino theme is there.
TEST_F(RoomLayoutTest, TheShippedRoomBuildsOnItsFallbackTheme) {
    Enter(RoomTree());
    ASSERT_NE(Quillamor::Mgrs::SlotSceneMgr::instance(), nullptr) << log.Text();
    EXPECT_EQ(Quillamor::Mgrs::SlotSceneMgr::instance()->_slotSceneConfig->name(), "fallback_theme");
    EXPECT_TRUE(SlotMachineMgr::instance()->isInitialized());
    EXPECT_EQ(channel->switches, 1);
    EXPECT_FALSE(log.Contains("rror")) << log.Text();
    Leave();
}

// The skin: a list whose sprite the theme lacks keeps its editor sprite and visibility; a list
// whose sprite is there shows it on every image and switches them on.
TEST_F(RoomLayoutTest, AMissingSpriteLeavesItsImagesAsTheEditorSetThem) {
    auto editorSprite = std::make_shared<quill::ui::Sprite>("editor", quill::ui::Vec2{4, 4});
    auto themeSprite = std::make_shared<quill::ui::Sprite>("theme", quill::ui::Vec2{8, 8});
    Quillamor::Mgrs::SlotSceneMgr_ChangeSkinHandler::Images images;
    for (bool active : {true, false}) {
        auto* object = world.CreateObject("Image");
        object->SetActive(active);
        auto* image = object->AddComponent<quill::ui::Image>();
        image->sprite = editorSprite;
        images.emplace_back(image);
    }
    using Skin = Quillamor::Mgrs::SlotSceneMgr_ChangeSkinHandler;
    Skin::SetSpriteToImages(images, nullptr);
    EXPECT_EQ(images[0]->sprite, editorSprite);
    EXPECT_EQ(images[1]->sprite, editorSprite);
    EXPECT_TRUE(images[0]->gameObject()->activeSelf());
    EXPECT_FALSE(images[1]->gameObject()->activeSelf());
    Skin::SetSpriteToImages(images, themeSprite);
    for (const auto& image : images) {
        EXPECT_EQ(image->sprite, themeSprite);
        EXPECT_TRUE(image->gameObject()->activeSelf());
    }
}

}  // namespace

namespace {

// While a theme's scene manager lives it gives the popup factory its theme's bonus-game template;
// a second manager (a duplicate) does not take that over.
TEST_F(RoomLayoutTest, TheThemesSceneManagerGivesTheBonusGameTemplate) {
    using Quillamor::Mgrs::IBonusGamePrefabSource;
    using Quillamor::Mgrs::SlotSceneMgr;
    auto theme = std::make_shared<SceneSlotConfig>("with_bonus");
    theme->_uiBonusGamePrefab = std::make_shared<Template>("bonus_game", json{{"name", "BonusGame"}});
    auto* object = world.CreateObject("Theme");
    object->SetActive(false);
    object->AddComponent<SlotSceneMgr>()->_slotSceneConfig = theme;
    object->SetActive(true);
    ASSERT_NE(Quillamor::Frameworks::Provided<IBonusGamePrefabSource>(), nullptr);
    EXPECT_EQ(Quillamor::Frameworks::Provided<IBonusGamePrefabSource>()->UIBonusGamePrefab(), theme->_uiBonusGamePrefab);
    auto* duplicate = world.CreateObject("Duplicate")->AddComponent<SlotSceneMgr>();
    EXPECT_NE(Quillamor::Frameworks::Provided<IBonusGamePrefabSource>(), duplicate);
    world.Destroy(object);
    world.Step(1.0f / 60);
    EXPECT_EQ(Quillamor::Frameworks::Provided<IBonusGamePrefabSource>(), nullptr);
}

}  // namespace
