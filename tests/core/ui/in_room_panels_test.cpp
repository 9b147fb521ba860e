/*
 * Checks whether the chosen room's data shows or hides the in-room panels, what they are entered
 * with and what is printed. A case provides a RoomSourceDouble as the room source, sets the
 * panel's starting state and toggles it through the view handler. The outcome is read from the
 * active flag, the scene's journal, the console and the ids the source was asked about. Two
 * further tests cover a scene without a source, and closing and switching off.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

#include "core/framework/provided.h"
#include "platform/engine/console.h"
#include "screen_scene.h"

using namespace quill::engine;
using Quillamor::UIs::ISelectedRoomSource;
using Quillamor::UIs::SelectedRoom;

namespace {

enum class Panel { Ranking, ThemeJackpot };

struct PanelCase {
    const char* what;
    Panel panel;
    std::optional<SelectedRoom> room;  // none: no room chosen
    bool storeHasThemeJackpot;
    // Where a room is chosen this is the opposite of shownAfter, so the toggle has to change the
    // panel; without a room both are equal, as the panel is left alone.
    bool shownBefore;
    bool shownAfter;
    Journal expected;
    std::string log;  // every console line
    std::vector<std::string> askedForThemeJackpot;
    friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.what; }
};

// The numbers appear in the log as [1001-2], and the first reaches the store as the text "1001".
SelectedRoom Room(std::string tournament, std::string jackpot) { return {1001, 2, std::move(tournament), std::move(jackpot)}; }

class InRoomPanel : public testing::TestWithParam<PanelCase> {};

TEST_P(InRoomPanel, FollowsTheChosenRoom) {
    const PanelCase& c = GetParam();
    ScreenScene scene;
    auto* rooms = scene.world.CreateObject("GameMgr")->AddComponent<RoomSourceDouble>();
    rooms->room = c.room;
    rooms->themeJackpot = c.storeHasThemeJackpot;
    Quillamor::Frameworks::Provide<ISelectedRoomSource>(rooms);
    // Neither panel pointer converts to the other, so one branch is cast to the common base to
    // give the conditional a type.
    Quillamor::UIs::UIView* panel = c.panel == Panel::Ranking ? static_cast<Quillamor::UIs::UIView*>(scene.ranking)
                                                             : scene.themeJackpot;
    panel->gameObject()->SetActive(c.shownBefore);
    ConsoleCapture log;
    if (c.panel == Panel::Ranking) {
        scene.views->ToggleInGameRankingNJackpot(true);
    } else {
        scene.views->ToggleInGameRoomThemeJackpot(true);
    }
    EXPECT_EQ(panel->gameObject()->activeSelf(), c.shownAfter);
    EXPECT_EQ(scene.Take(), c.expected);
    EXPECT_EQ(log.Text(), c.log);
    EXPECT_EQ(rooms->askedForThemeJackpot, c.askedForThemeJackpot);
}

// The two names are the attachment points carried by the record, _inGameJackPotAttachmentPt1
// first.
const Journal kRankingEntered = {"Ranking OnEnter AttachOpen AttachClosed"};
const Journal kThemeJackpotEntered = {"ThemeJackpot OnEnter AttachOpen AttachClosed"};
const std::string kThemeJackpotEnteredLog = "UI : Entering DataUIInGameRoomThemeJackpot\n";
const std::string kRankingEnteredLog = "UI : Entering DataUIInGameJackpotNRanking\n";

// Passing true to the toggle does not force a panel on; the room's flag decides. " TRUE " counts
// as true despite its blanks and capitals, while "1" counts as false. A panel that ends up hidden
// is still entered with its record. The theme jackpot needs the room's flag and then the store's
// consent, and the store is not asked when the flag is false.
INSTANTIATE_TEST_SUITE_P(
    Screens, InRoomPanel,
    testing::Values(
        PanelCase{"ranking, no room", Panel::Ranking, std::nullopt, false, true, true, {}, "GameInfo : Wrong Room Info\n"},
        PanelCase{"ranking, tournament room", Panel::Ranking, Room("True", "false"), false, false, true, kRankingEntered,
                  "GameInfo : Orginally isTournament : True\nGameInfo : After Update isTournament : true\n" +
                      kRankingEnteredLog},
        PanelCase{"ranking, a flag that is no boolean", Panel::Ranking, Room("1", "true"), false, true, false,
                  kRankingEntered,
                  "GameInfo : Orginally isTournament : 1\nGameInfo : After Update isTournament : false\n" +
                      kRankingEnteredLog},
        PanelCase{"theme jackpot, no room", Panel::ThemeJackpot, std::nullopt, true, false, false, {}, ""},
        PanelCase{"theme jackpot room with a jackpot", Panel::ThemeJackpot, Room("false", " TRUE "), true, false, true,
                  kThemeJackpotEntered, "GameInfo : [1001-2]isJackpotStr :  TRUE \n" + kThemeJackpotEnteredLog, {"1001"}},
        PanelCase{"theme jackpot room the store has none for", Panel::ThemeJackpot, Room("false", "true"), false, true,
                  false, kThemeJackpotEntered, "GameInfo : [1001-2]isJackpotStr : true\n" + kThemeJackpotEnteredLog,
                  {"1001"}},
        PanelCase{"room without a jackpot does not ask the store", Panel::ThemeJackpot, Room("true", "false"), true,
                  true, false, kThemeJackpotEntered,
                  "GameInfo : [1001-2]isJackpotStr : false\n" + kThemeJackpotEnteredLog}),
    [](const testing::TestParamInfo<PanelCase>& info) { return "Case" + std::to_string(info.index); });

// A missing source gives the same result as a source with no chosen room, as in the two "no room"
// cases above.
TEST(InRoomPanels, WithoutARoomStoreTheRankingReportsAWrongRoomAndTheJackpotStaysSilent) {
    ScreenScene scene;
    ConsoleCapture log;
    scene.views->ToggleInGameRankingNJackpot(true);
    scene.views->ToggleInGameRoomThemeJackpot(true);
    EXPECT_EQ(log.Text(), "GameInfo : Wrong Room Info\n");
    EXPECT_EQ(scene.Take(), Journal{});
}

TEST(InRoomPanels, SwitchingOffHidesEachPanelAndClosingAsksOnlyAShownOne) {
    ScreenScene scene;
    scene.views->ToggleInGameRoomSpinProgress(true);
    EXPECT_TRUE(scene.spinProgress->gameObject()->activeSelf());
    scene.themeJackpot->gameObject()->SetActive(false);
    scene.views->CloseUIInGameJackpotNRanking();
    scene.views->CloseUIInGameRoomThemeJackpot();
    // The ranking starts shown in a ScreenScene, so its close request gets through. The double
    // merely notes it, which leaves the panel shown for the toggle below to hide.
    EXPECT_EQ(scene.Take(), Journal{"Ranking PlayOnCloseAnimation"});
    scene.views->ToggleInGameRankingNJackpot(false);
    scene.views->ToggleInGameRoomThemeJackpot(false);
    scene.views->ToggleInGameRoomSpinProgress(false);
    for (auto* panel : std::initializer_list<Quillamor::UIs::UIView*>{scene.ranking, scene.themeJackpot, scene.spinProgress})
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << panel->gameObject()->name();
}

}  // namespace
