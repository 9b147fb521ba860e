/*
 * Checks how the view handler moves between screens: which view is left and entered, what the
 * overlay bar is told and what stays shown. A ViewSwitch case enters some types to set the stage,
 * empties the journal, makes one request and compares the calls it caused. The remaining tests
 * cover repeated requests, logging with the stored record, and a container with empty references.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/engine/console.h"
#include "screen_scene.h"

using namespace quill::engine;
using Quillamor::Data::DataNode;
using Type = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

namespace {

struct SwitchCase {
    const char* what;
    std::vector<Type> before;  // entered first, journal then cleared
    Type request;
    Journal expected;
    // Can differ from the requested type: after None it is still Lobby.
    const char* currentView;                // object of the current view afterwards
    std::vector<const char*> shownScreens;  // of Main, Lobby, Loading, OverlayBar: those shown
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }
};

// The views are visited in a fixed order, which the expected lists have to follow. The pointers
// refer to the objects' own names, so they must not outlive the scene.
std::vector<const char*> ShownScreens(ScreenScene& scene) {
    std::vector<const char*> shown;
    for (auto* view : std::initializer_list<Quillamor::UIs::UIView*>{scene.loginScreen, scene.lobby, scene.loading, scene.overlayBar})
        if (view->gameObject()->activeSelf()) shown.push_back(view->gameObject()->name().c_str());
    return shown;
}

// Compares by text: two const char* values would be compared by address.
std::vector<std::string> Strings(const std::vector<const char*>& texts) { return {texts.begin(), texts.end()}; }

class ViewSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(ViewSwitch, ExitsEntersAndMovesTheOverlayBar) {
    const SwitchCase& c = GetParam();
    ScreenScene scene;
    for (Type type : c.before) scene.views->GoToCorrespondingUI(type, nullptr);
    scene.Take();
    scene.views->GoToCorrespondingUI(c.request, nullptr);
    EXPECT_EQ(scene.Take(), c.expected);
    // The type follows the request even where the view does not: after None the type is None while
    // the view is still the lobby.
    EXPECT_EQ(scene.views->currentViewType(), c.request);
    // Stops the test on a null view, which the next line would dereference.
    ASSERT_NE(scene.views->currentView(), nullptr);
    EXPECT_EQ(scene.views->currentView()->gameObject()->name(), c.currentView);
    EXPECT_EQ(Strings(ShownScreens(scene)), Strings(c.shownScreens));
}

// Coming back from None or the popup holder gives these lines with no "Lobby Exit" before them:
// the lobby stayed shown, yet it is entered again and its bar is reset and played in.
const Journal kLobbyEntry = {"Lobby OnEnter", "OverlayBar reset", "OverlayBar playEntry"};

// A request for the login screen resets it and the bar before entering it. Leaving the lobby plays
// the bar out even for None, the popup holder and the tournament panel, which cause no Exit and
// leave the lobby shown. The case that starts from loading lists no exit because UILoading does
// not write to the journal.
INSTANTIATE_TEST_SUITE_P(
    Screens, ViewSwitch,
    testing::Values(
        SwitchCase{"login screen and overlay bar reset before the switch", {}, Type::UIMain,
                   {"Main reset", "OverlayBar reset", "Main OnEnter"}, "Main", {"Main"}},
        SwitchCase{"lobby from the login screen shows the bar and plays it in", {Type::UIMain}, Type::UILobby,
                   {"Main Exit", "Lobby OnEnter", "OverlayBar reset", "OverlayBar playEntry"}, "Lobby", {"Lobby", "OverlayBar"}},
        SwitchCase{"leaving the lobby plays the bar out", {Type::UIMain, Type::UILobby}, Type::UILoading,
                   {"Lobby Exit", "OverlayBar playExit"}, "Loading", {"Loading", "OverlayBar"}},
        SwitchCase{"None keeps the lobby shown", {Type::UILobby}, Type::None, {"OverlayBar playExit"}, "Lobby", {"Lobby", "OverlayBar"}},
        SwitchCase{"the popup holder keeps the lobby shown", {Type::UILobby}, Type::UIPopupHolder, {"OverlayBar playExit"},
                   "Lobby", {"Lobby", "OverlayBar"}},
        SwitchCase{"the tournament panel keeps the lobby shown", {Type::UILobby}, Type::UIInGameJackpotNRanking,
                   {"OverlayBar playExit"}, "Lobby", {"Lobby", "OverlayBar"}},
        SwitchCase{"back from None re-enters the lobby without an exit", {Type::UILobby, Type::None}, Type::UILobby,
                   kLobbyEntry, "Lobby", {"Lobby", "OverlayBar"}},
        SwitchCase{"back from the popup holder re-enters the lobby without an exit", {Type::UILobby, Type::UIPopupHolder},
                   Type::UILobby, kLobbyEntry, "Lobby", {"Lobby", "OverlayBar"}},
        SwitchCase{"the login screen from loading resets first", {Type::UILoading}, Type::UIMain,
                   {"Main reset", "OverlayBar reset", "Main OnEnter"}, "Main", {"Main"}}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ViewSwitchRepeat, EnteringTheCurrentTypeAgainDoesNothingEvenWithOtherData) {
    ScreenScene scene;
    auto first = std::make_shared<Quillamor::Data::UIs::DataUIMain>();
    scene.views->GoToCorrespondingUI(Type::UIMain, first);
    scene.Take();
    // A new record for the current type is dropped: the view keeps the first one, and not even the
    // reset that goes with UIMain is run.
    scene.views->GoToCorrespondingUI(Type::UIMain, std::make_shared<Quillamor::Data::UIs::DataUIMain>());
    EXPECT_EQ(scene.Take(), Journal{});
    EXPECT_EQ(scene.loginScreen->data, first);
}

TEST(ViewSwitchRepeat, EnteringLogsTheViewsFullTypeNameAndStoresTheRecord) {
    ScreenScene scene;
    ConsoleCapture log;
    auto record = std::make_shared<Quillamor::Data::UIs::DataUILoading>();
    scene.views->GoToCorrespondingUI(Type::UILoading, record);
    // The switch logs the view's type name; the direct call below, made with the typed record,
    // logs the record's name.
    EXPECT_EQ(log.Text(), "UI : Entering() Quillamor.UIs.UILoading\n");
    EXPECT_EQ(scene.loading->data, record);
    log.Clear();
    scene.loading->OnEnter(record);
    EXPECT_EQ(log.Text(), "UI : Entering DataUILoading\n");
}

TEST(ViewSwitchRepeat, ASceneWithoutTheOtherSubsystemsScreensStillSwitchesItsOwn) {
    ScreenScene scene;
    scene.views->_uiContainer._mainUI = {};
    scene.views->_uiContainer._overlayBarUI = {};
    scene.views->GoToCorrespondingUI(Type::UIMain, nullptr);
    scene.views->GoToCorrespondingUI(Type::UILoading, nullptr);
    scene.views->GoToCorrespondingUI(Type::UILobby, nullptr);
    // Requests that need the emptied references are passed over, so the lobby's entry is the one
    // line left. Loading being hidden again shows that the switch away from it went through.
    EXPECT_EQ(scene.Take(), (Journal{"Lobby OnEnter"}));
    EXPECT_FALSE(scene.loading->gameObject()->activeSelf());
}

}  // namespace
