#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "core/debug/debug_mgr.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "platform/ui/tap.h"
#include "platform/ui/ui_components.h"

using namespace quill::engine;
using Quillamor::Mgrs::DebugMgr;
using Quillamor::Mgrs::DebugMsgCategory;
using Lines = std::vector<std::pair<ConsoleLevel, std::string>>;

namespace {

// The debug manager as the scene sets it up: switch fields from the template, and the panel's
// objects (a layer with the toggle button, the line container and the line template) as children
// it references.
DebugMgr* BuildDebugMgr(World& world, nlohmann::json fields) {
    // The types have to be registered before the template is instantiated, since the template
    // refers to its components by type name.
    world.registry().Register<DebugMgr>();
    quill::ui::RegisterComponents(world.registry());
    // A test that passes empty braces hands over null JSON, which this first assignment turns into
    // an object. The references are names of children: a slash leads to a nested child, and an @
    // picks a component on the child.
    fields["cover"] = "Cover";
    fields["popupDebugLayer"] = "PopupDebugLayer";
    fields["screenMsgContainer"] = "Container";
    fields["grid"] = "Container/Grid";
    fields["screenMsg"] = "Line@Text";
    fields["screenDebugBtn"] = "DebugButton@Button";
    nlohmann::json tree = nlohmann::json::parse(R"({
      "name": "DebugMgr",
      "components": [ {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"} ],
      "children": [
        {"name": "Cover"}, {"name": "PopupDebugLayer"},
        {"name": "Container", "components": [ {"type": "RectTransform"} ],
         "children": [ {"name": "Grid", "components": [ {"type": "RectTransform"}, {"type": "VerticalLayoutGroup"} ]} ]},
        {"name": "Line", "active": false, "components": [ {"type": "RectTransform"}, {"type": "Text"} ]},
        {"name": "DebugButton", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [100, 40]}}, {"type": "Image"}, {"type": "Button"} ]}
      ]})");
    // The manager goes in as the first component, carrying the switches of the test together with
    // the references added above.
    tree["components"].insert(tree["components"].begin(), nlohmann::json{{"type", "DebugMgr"}, {"fields", fields}});
    return world.Instantiate(Template("DebugMgr", tree))->GetComponent<DebugMgr>();
}

// Pairs each line with its level, so that one comparison checks text, level and order.
Lines LinesOf(const ConsoleCapture& log) {
    Lines out;
    for (const auto& line : log.Lines()) out.emplace_back(line.level, line.text);
    return out;
}

// The fields hold only the switches that differ from the defaults, so empty fields mean that
// everything is on. Console and onScreen are complete expected lists: an extra line fails the case
// just as a lost one does.
struct LogCase {
    const char* what;
    nlohmann::json fields;
    std::function<void(DebugMgr&)> calls;
    Lines console;
    std::vector<std::string> onScreen;
};

}  // namespace

TEST(DebugMgr, SwitchesDecideWhatReachesTheConsoleAndTheScreen) {
    // The named categories run from 0 to 8, so 9 and -1 lie just outside at either end.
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
             // A direct screen message skips the switches that stopped the three calls above, so
             // it is the only one stored.
             d.LogOnScreen("m");
         },
         {}, {"m"}},
        {"one category off", {{"_debugMsgCategories", {{"_isSound", false}}}},
         [](DebugMgr& d) {
             d.Log(DebugMsgCategory::Sound, "s");
             // An error gets no exemption: a category that is off silences it as well.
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
             // Info still passes, which shows that the levels are switched independently of each
             // other.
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
             // Messages dropped while the categories were off are not held back for later, so only
             // b appears after this.
             d.turnOnAllChecking();
             d.Log(DebugMsgCategory::AssetBundle, "b");
         },
         {{ConsoleLevel::Info, "AssetBundle : b"}}, {"AssetBundle : b"}},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        DebugMgr* debug = BuildDebugMgr(world, c.fields);
        // Capturing starts once the manager is built, so output from the set-up cannot get into
        // the comparison.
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
    // Warnings are used because they go to the console without making lines on screen. Walking the
    // values in order also fixes which name belongs to which number.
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
    // The container shows only when both switches are on. The layer follows the master switch
    // alone, and the cover is its opposite, shown when debugging is off.
    for (const Case& c : {Case{true, true, true, false, true}, Case{true, false, false, false, true},
                          Case{false, true, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "_isDebug " << c.isDebug << ", isScreenDebug " << c.isScreenDebug);
        World world;
        DebugMgr* debug = BuildDebugMgr(world, {{"_isDebug", c.isDebug}, {"isScreenDebug", c.isScreenDebug}});
        EXPECT_EQ(debug->IsDebug(), c.isDebug);
        EXPECT_EQ(debug->screenMsgContainer->activeSelf(), c.container);
        EXPECT_EQ(debug->cover->activeSelf(), c.cover);
        EXPECT_EQ(debug->popupDebugLayer->activeSelf(), c.layer);

        // The flag flips whatever the master switch says. In the third case the container was
        // hidden already and stays hidden, because the flag goes from on to off.
        debug->btnClicked();
        EXPECT_EQ(debug->isScreenDebug, !c.isScreenDebug);
        EXPECT_EQ(debug->screenMsgContainer->activeSelf(), !c.isScreenDebug);
    }
}

TEST(DebugMgr, StoredScreenMessagesAreBounded) {
    World world;
    DebugMgr* debug = BuildDebugMgr(world, {});
    ConsoleCapture log;
    // Five messages too many push out the five oldest, numbered 0 to 4, so the list then starts
    // with 5.
    const size_t total = DebugMgr::kMaxStoredMessages + 5;
    for (size_t i = 0; i < total; ++i) debug->Log(DebugMsgCategory::UI, std::to_string(i));
    ASSERT_EQ(debug->msgList.size(), DebugMgr::kMaxStoredMessages);
    EXPECT_EQ(debug->msgList.front(), "UI : 5");
    EXPECT_EQ(debug->msgList.back(), "UI : " + std::to_string(total - 1));
    EXPECT_EQ(log.Lines().size(), total);  // the console keeps every line
}

TEST(DebugMgr, InfoLinesBecomeTimeStampedPlainTextLinesUnderTheGrid) {
    World world;
    DebugMgr* debug = BuildDebugMgr(world, {});
    ConsoleCapture log;
    debug->Log(DebugMsgCategory::ServerAPI, "reply <b>bold</b>");
    // A warning makes no line object, so the list below still holds just the info line.
    debug->LogWarning(DebugMsgCategory::ServerAPI, "never on screen");
    ASSERT_EQ(debug->msgObjList.size(), 1u);
    quill::ui::Text* line = debug->msgObjList.front().Get();
    EXPECT_EQ(line->gameObject()->parent(), debug->grid.Get());
    EXPECT_TRUE(line->gameObject()->activeSelf());
    // With rich text off, the tags in the message are shown as typed characters instead of making
    // the word bold.
    EXPECT_FALSE(line->richText);
    // "[yyyy/MM/dd HH:mm:ss] " then the line as the console has it.
    const std::string& text = line->text;
    // The stamp takes 19 characters, the opening bracket 1, and the closing bracket with its space
    // 2, which makes 22. Counting from 0, the closing bracket is therefore at position 20, where
    // the next substring starts.
    ASSERT_EQ(text.size(), 22 + std::string("ServerAPI : reply <b>bold</b>").size());
    EXPECT_EQ(text.front(), '[');
    EXPECT_EQ(text.substr(20), "] ServerAPI : reply <b>bold</b>");
    EXPECT_FALSE(debug->screenMsg->gameObject()->activeSelf());  // the template stays hidden
}

TEST(DebugMgr, LineObjectsAreBoundedAndNoneAreMadeWithTheMasterSwitchOff) {
    World world;
    DebugMgr* debug = BuildDebugMgr(world, {});
    ConsoleCapture log;
    quill::ui::Text* first = nullptr;
    for (size_t i = 0; i < DebugMgr::kMaxLineObjects + 3; ++i) {
        debug->Log(DebugMsgCategory::UI, std::to_string(i));
        // The first line has to be caught right away, because later messages push it out of the
        // list.
        if (i == 0) first = debug->msgObjList.front().Get();
    }
    // A Ref turns null once its object is gone. It shows that the oldest line was really destroyed
    // and not merely dropped from the list, which would leave it under the grid.
    Ref<quill::ui::Text> firstRef = first;
    // The step lets the removed objects leave the world before the grid's children are counted.
    world.Step(0.1f);
    EXPECT_EQ(debug->msgObjList.size(), DebugMgr::kMaxLineObjects);
    EXPECT_EQ(debug->grid->children().size(), DebugMgr::kMaxLineObjects);
    EXPECT_FALSE(firstRef);

    World quiet;
    // With the master switch off the text is still stored, but no line object is made for it and
    // the toggle button is hidden.
    DebugMgr* off = BuildDebugMgr(quiet, {{"_isDebug", false}});
    off->LogOnScreen("kept");
    EXPECT_TRUE(off->msgObjList.empty());
    EXPECT_EQ(off->msgList.back(), "kept");
    EXPECT_FALSE(off->screenDebugBtn->gameObject()->activeSelf());
}

TEST(DebugMgr, TappingTheDebugButtonTogglesThePanel) {
    World world;
    DebugMgr* debug = BuildDebugMgr(world, {});
    world.Step(0.1f);
    ASSERT_NE(debug->screenDebugBtn.Get(), nullptr);
    ASSERT_TRUE(quill::ui::Tap(*debug->screenDebugBtn.Get()));
    EXPECT_FALSE(debug->isScreenDebug);
    EXPECT_FALSE(debug->screenMsgContainer->activeSelf());
    ASSERT_TRUE(quill::ui::Tap(*debug->screenDebugBtn.Get()));
    EXPECT_TRUE(debug->screenMsgContainer->activeSelf());
}
