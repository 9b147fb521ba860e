#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "core/debug/debug_mgr.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"

using namespace quill::engine;
using Quillamor::Mgrs::DebugMgr;
using Quillamor::Mgrs::DebugMsgCategory;
using Lines = std::vector<std::pair<ConsoleLevel, std::string>>;

namespace {

// The debug manager as the scene sets it up: switch fields from the template, and the panel's
// objects as children it references.
DebugMgr* BuildDebugMgr(World& world, nlohmann::json fields) {
    world.registry().Register<DebugMgr>();
    fields["cover"] = "Cover";
    fields["popupDebugLayer"] = "PopupDebugLayer";
    fields["screenMsgContainer"] = "Container";
    nlohmann::json tree = {{"name", "DebugMgr"},
                           {"components", {{{"type", "DebugMgr"}, {"fields", fields}}}},
                           {"children", {{{"name", "Cover"}}, {{"name", "PopupDebugLayer"}}, {{"name", "Container"}}}}};
    return world.Instantiate(Template("DebugMgr", tree))->GetComponent<DebugMgr>();
}

Lines LinesOf(const ConsoleCapture& log) {
    Lines out;
    for (const auto& line : log.Lines()) out.emplace_back(line.level, line.text);
    return out;
}

struct LogCase {
    const char* what;
    nlohmann::json fields;
    std::function<void(DebugMgr&)> calls;
    Lines console;
    std::vector<std::string> onScreen;
};

}  // namespace

TEST(DebugMgr, SwitchesDecideWhatReachesTheConsoleAndTheScreen) {
    const auto outside = [](int value) { return static_cast<DebugMsgCategory>(value); };
    const std::vector<LogCase> cases = {
        {"all on: info is copied on screen, warnings and errors never", {},
         [](DebugMgr& d) {
             d.Log(DebugMsgCategory::UI, "x");
             d.LogWarning(DebugMsgCategory::IAP, "w");
             d.LogError(DebugMsgCategory::ServerAPI, "e");
         },
         {{ConsoleLevel::Info, "UI : x"}, {ConsoleLevel::Warning, "IAP : w"}, {ConsoleLevel::Error, "ServerAPI : e"}},
         {"UI : x"}},
        {"on-screen switch off", {{"isScreenDebug", false}},
         [](DebugMgr& d) { d.Log(DebugMsgCategory::UI, "x"); }, {{ConsoleLevel::Info, "UI : x"}}, {}},
        {"master switch off: nothing at any level, the screen log still keeps messages", {{"_isDebug", false}},
         [](DebugMgr& d) {
             d.Log(DebugMsgCategory::UI, "x");
             d.LogWarning(DebugMsgCategory::UI, "w");
             d.LogError(DebugMsgCategory::UI, "e");
             d.LogOnScreen("m");
         },
         {}, {"m"}},
        {"one category off", {{"_debugMsgCategories", {{"_isSound", false}}}},
         [](DebugMgr& d) {
             d.Log(DebugMsgCategory::Sound, "s");
             d.LogError(DebugMsgCategory::Sound, "s");
             d.Log(DebugMsgCategory::SocketIO, "k");
         },
         {{ConsoleLevel::Info, "SocketIO : k"}}, {"SocketIO : k"}},
        {"info level off", {{"_debugMsgLevels", {{"_isInfo", false}}}},
         [](DebugMgr& d) {
             d.Log(DebugMsgCategory::GameInfo, "i");
             d.LogWarning(DebugMsgCategory::GameInfo, "w");
         },
         {{ConsoleLevel::Warning, "GameInfo : w"}}, {}},
        {"warning and error levels off", {{"_debugMsgLevels", {{"_isWarning", false}, {"_isError", false}}}},
         [](DebugMgr& d) {
             d.LogWarning(DebugMsgCategory::Facebook, "w");
             d.LogError(DebugMsgCategory::Facebook, "e");
             d.Log(DebugMsgCategory::Facebook, "f");
         },
         {{ConsoleLevel::Info, "Facebook : f"}}, {"Facebook : f"}},
        {"a category outside the enum is never written", {},
         [&](DebugMgr& d) {
             d.Log(outside(9), "x");
             d.LogError(outside(-1), "x");
         },
         {}, {}},
        {"all categories off, then on again", {},
         [](DebugMgr& d) {
             d.turnOffAllChecking();
             d.Log(DebugMsgCategory::UI, "a");
             d.LogError(DebugMsgCategory::GameSystem, "a");
             d.turnOnAllChecking();
             d.Log(DebugMsgCategory::AssetBundle, "b");
         },
         {{ConsoleLevel::Info, "AssetBundle : b"}}, {"AssetBundle : b"}},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        DebugMgr* debug = BuildDebugMgr(world, c.fields);
        ConsoleCapture log;
        c.calls(*debug);
        EXPECT_EQ(LinesOf(log), c.console);
        EXPECT_EQ(std::vector<std::string>(debug->msgList.begin(), debug->msgList.end()), c.onScreen);
    }
}

TEST(DebugMgr, EveryCategoryIsWrittenByItsEnumName) {
    World world;
    DebugMgr* debug = BuildDebugMgr(world, {});
    ConsoleCapture log;
    for (int value = 0; value <= 8; ++value) debug->LogWarning(static_cast<DebugMsgCategory>(value), "m");
    EXPECT_EQ(log.Text(),
              "UI : m\nGameInfo : m\nServerAPI : m\nIAP : m\nGameSystem : m\nAssetBundle : m\nFacebook : m\n"
              "Sound : m\nSocketIO : m\n");
}

TEST(DebugMgr, PanelObjectsFollowTheSwitchesAndTheButtonTogglesThePanel) {
    struct Case {
        bool isDebug, isScreenDebug;
        bool container, cover, layer;
    };
    for (const Case& c : {Case{true, true, true, false, true}, Case{true, false, false, false, true},
                          Case{false, true, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "_isDebug " << c.isDebug << ", isScreenDebug " << c.isScreenDebug);
        World world;
        DebugMgr* debug = BuildDebugMgr(world, {{"_isDebug", c.isDebug}, {"isScreenDebug", c.isScreenDebug}});
        EXPECT_EQ(debug->IsDebug(), c.isDebug);
        EXPECT_EQ(debug->screenMsgContainer->activeSelf(), c.container);
        EXPECT_EQ(debug->cover->activeSelf(), c.cover);
        EXPECT_EQ(debug->popupDebugLayer->activeSelf(), c.layer);

        debug->btnClicked();
        EXPECT_EQ(debug->isScreenDebug, !c.isScreenDebug);
        EXPECT_EQ(debug->screenMsgContainer->activeSelf(), !c.isScreenDebug);
    }
}

TEST(DebugMgr, StoredScreenMessagesAreBounded) {
    World world;
    DebugMgr* debug = BuildDebugMgr(world, {});
    ConsoleCapture log;
    const size_t total = DebugMgr::kMaxStoredMessages + 5;
    for (size_t i = 0; i < total; ++i) debug->Log(DebugMsgCategory::UI, std::to_string(i));
    ASSERT_EQ(debug->msgList.size(), DebugMgr::kMaxStoredMessages);
    EXPECT_EQ(debug->msgList.front(), "UI : 5");
    EXPECT_EQ(debug->msgList.back(), "UI : " + std::to_string(total - 1));
    EXPECT_EQ(log.Lines().size(), total);  // the console keeps every line
}
