/*
 * Checks which bar methods the view handler calls, and in what order, when screens ask for a
 * refresh. Each case holds a call on the handler and the journal expected from it, with entries of
 * the form "<bar> <method>". The test builds a new scene for each case, shows the overlay bar,
 * makes the call and compares what the scene recorded. The cases cover full refreshes, ignored
 * fields, hidden or absent bars and single commands.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

#include "screen_scene.h"

using Quillamor::Mgrs::UIMgr_UIViewHandler;
using InGame = Quillamor::UIs::UIOverlayBar_InGameBottomBarFunctionType;

namespace {

struct BarCallCase {
    const char* what;
    std::function<void(ScreenScene&)> call;
    Journal expected;
    // GoogleTest finds this function when it prints a parameter, so a failing case shows its
    // description instead of the raw bytes of the struct.
    friend void PrintTo(const BarCallCase& c, std::ostream* os) { *os << c.what; }
};

// Only the keys decide what is ignored: the mapped values 0, 7 and 1 in these two lists make no
// difference to the calls expected.
const UIMgr_UIViewHandler::InGameBottomBarIgnoreDict kIgnoreTotalWin = {{InGame::TotalWin, 0}};
// Names the bet before the line count on purpose of order: the expected calls still put
// `IgnoreLineCount` first, following the enum's values and not this list.
const UIMgr_UIViewHandler::InGameBottomBarIgnoreDict kIgnoreLineAndBet = {{InGame::BetAmount, 7}, {InGame::LineCount, 1}};

class BarCall : public testing::TestWithParam<BarCallCase> {};

TEST_P(BarCall, ReachesTheRightBarInValueOrder) {
    ScreenScene scene;
    // The in-room bar receives nothing under a hidden overlay bar. Shown before the case's call,
    // so that a case can hide it again.
    scene.overlayBar->gameObject()->SetActive(true);
    GetParam().call(scene);
    EXPECT_EQ(scene.Take(), GetParam().expected);
}

// An ignored field still causes a call, `Ignore...` in place of `Update...`, at the same position
// in the sequence. Leaving out the ignore list and passing null both refresh every field. For the
// level, -1 stands for the player's own and leads to `UpdateLvNumber`, while 12 is passed on as
// given. Test names may not contain spaces, so the cases are named by index, as in "Case0", and
// the description is left to `PrintTo`.
INSTANTIATE_TEST_SUITE_P(
    Screens, BarCall,
    testing::Values(
        BarCallCase{"lobby top bar", [](ScreenScene& s) { s.views->UpdateUIOverlayLobbyTopBarText(); },
                    {"TopBar UpdateCoin", "TopBar UpdatePlayerName", "TopBar UpdateIcon", "TopBar UpdateInboxCount",
                     "TopBar UpdateLvExp", "TopBar UpdateVIPExp", "TopBar UpdatePiggyBankProgress", "TopBar UpdateLvNumber",
                     "TopBar UpdateVIPNumber"}},
        BarCallCase{"lobby bottom bar", [](ScreenScene& s) { s.views->UpdateUIOverlayLobbyBottomBarText(); },
                    {"BottomBar UpdateMissionCount", "BottomBar UpdateFreeWheelCount"}},
        BarCallCase{"in-room bar", [](ScreenScene& s) { s.views->UpdateUIOverlayInGameBottomBarText(); },
                    {"InGameBar UpdateLineCount", "InGameBar UpdateBetAmount", "InGameBar UpdateTotalBet",
                     "InGameBar UpdateTotalWin"}},
        BarCallCase{"in-room bar ignoring the total win",
                    [](ScreenScene& s) { s.views->UpdateUIOverlayInGameBottomBarText(&kIgnoreTotalWin); },
                    {"InGameBar UpdateLineCount", "InGameBar UpdateBetAmount", "InGameBar UpdateTotalBet",
                     "InGameBar IgnoreTotalWin"}},
        BarCallCase{"in-room bar ignoring two, still in value order",
                    [](ScreenScene& s) { s.views->UpdateUIOverlayInGameBottomBarText(&kIgnoreLineAndBet); },
                    {"InGameBar IgnoreLineCount", "InGameBar IgnoreBetAmount", "InGameBar UpdateTotalBet",
                     "InGameBar UpdateTotalWin"}},
        BarCallCase{"in-room bar with no ignore list",
                    [](ScreenScene& s) { s.views->UpdateUIOverlayInGameBottomBarText(nullptr); },
                    {"InGameBar UpdateLineCount", "InGameBar UpdateBetAmount", "InGameBar UpdateTotalBet",
                     "InGameBar UpdateTotalWin"}},
        BarCallCase{"hidden in-room bar gets nothing",
                    [](ScreenScene& s) {
                        // Hides only the in-room bar while the overlay bar stays shown. Even the
                        // `Ignore...` call for the total win is then left out.
                        s.inGameBar->gameObject()->SetActive(false);
                        s.views->UpdateUIOverlayInGameBottomBarText(&kIgnoreTotalWin);
                    },
                    {}},
        BarCallCase{"in-room bar under a hidden overlay bar gets nothing",
                    [](ScreenScene& s) {
                        // The in-room bar's own switch is untouched here, so checking that alone
                        // would not be enough: a hidden parent has to count as well.
                        s.overlayBar->gameObject()->SetActive(false);
                        s.views->UpdateUIOverlayInGameBottomBarText(nullptr);
                    },
                    {}},
        BarCallCase{"the player's level", [](ScreenScene& s) { s.views->CustomUpdateUIOverlayLobbyLvText(-1); },
                    {"TopBar UpdateLvNumber"}},
        BarCallCase{"a given level", [](ScreenScene& s) { s.views->CustomUpdateUIOverlayLobbyLvText(12); },
                    {"TopBar CustomUpdateLvNumber 12"}},
        BarCallCase{"total win erased", [](ScreenScene& s) { s.views->EraseUIOverlayInGameBottomBarTotalWinText(); },
                    {"InGameBar IgnoreTotalWin"}},
        BarCallCase{"buttons lightened and darkened",
                    [](ScreenScene& s) {
                        s.views->LightenButtons();
                        s.views->DarkenButtons();
                    },
                    {"InGameBar LightenButtons", "InGameBar DarkenButtons"}},
        BarCallCase{"bottom bar switched",
                    [](ScreenScene& s) {
                        // False selects the room's bottom bar and true the lobby's, as the
                        // expected entries spell out.
                        s.views->SwitchBottomBar(false);
                        s.views->SwitchBottomBar(true);
                    },
                    {"OverlayBar SwitchBottomBar room", "OverlayBar SwitchBottomBar lobby"}},
        BarCallCase{"top bar reset", [](ScreenScene& s) { s.views->resetTopBar(); }, {"TopBar resetProgressBarValue"}},
        BarCallCase{"no overlay bar in the scene",
                    [](ScreenScene& s) {
                        // Empties the handler's link to the overlay bar, through which the calls
                        // below reach their bars. Each of them must then return quietly, with
                        // nothing recorded.
                        s.views->_uiContainer._overlayBarUI = {};
                        s.views->UpdateUIOverlayLobbyTopBarText();
                        s.views->UpdateUIOverlayInGameBottomBarText(&kIgnoreTotalWin);
                        s.views->CustomUpdateUIOverlayLobbyLvText(-1);
                        s.views->SwitchBottomBar(true);
                    },
                    {}}),
    [](const testing::TestParamInfo<BarCallCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
