#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless_login_run.h"
#include "app/headless_room_run.h"
#include "app/main_scene.h"
#include "core/framework/provided.h"
#include "core/ties/selected_room_source.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/state/game_mgr.h"
#include "server/state/stores.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "tests/app/room_entry_fixture.h"

namespace Quillamor::App::Testing {
namespace {

using Quillamor::Mgrs::GameMgr;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

// Three fives on the top line: a plain win, no popup.
const std::vector<std::vector<std::string>> kPlainWin = {{"5", "1", "2"}, {"5", "3", "4"}, {"5", "6", "1"}, {"2", "3", "4"}, {"6", "1", "2"}};

const std::vector<std::string> kLeaveLabels = {"Changing to Loading UI", "API Get Player Profile", "Player Leave Room",
                                               "Fade Out", "Task APIGetPromotionList", "Pre-Load Promotion Assets",
                                               "Changing to Lobby UI", "Load Scene", "ChangeToLobbyBGM", "Fade In"};

GameMgr::GameStage Stage() { return GameMgr::instance()->currentStge(); }
UIViewType CurrentView() { return Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->currentViewType(); }
bool RoomLoaded() { return quill::engine::World::Current().scenes().IsLoaded("scene_InGame"); }

bool Shown(const quill::engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// The first casino of the stand-in server: rooms 101 (plain), 102 (a tournament room, "true") and
// 103 (a jackpot room, its maximum bet "25000.5", no integer).
TEST_F(RoomEntryTest, TheRoomChoiceShowsOneButtonPerRoomWithItsStarsMaximumBetAndJackpotMark) {
    auto* popup = OpenRoomChoice();
    ASSERT_NE(popup, nullptr) << log.Text();
    EXPECT_EQ(popup->casinoID, "1");
    ASSERT_TRUE(popup->tx_lines);
    EXPECT_EQ(popup->tx_lines->text, "50 LINES");
    const auto buttons = RoomButtons(*popup);
    ASSERT_EQ(buttons.size(), 3u);
    struct Expected {
        std::string roomId;
        int stars;
        std::string maxBet;
        bool jackpot;
    };
    const Expected expected[] = {{"101", 1, "5,000", false}, {"102", 2, "100,000", false}, {"103", 3, "0", true}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].roomId);
        EXPECT_TRUE(Shown(buttons[i]));
        EXPECT_EQ(buttons[i]->_roomIndex, static_cast<int>(i));
        EXPECT_EQ(buttons[i]->_roomId, expected[i].roomId);
        EXPECT_EQ(buttons[i]->_casinoId, "1");
        EXPECT_EQ(std::count_if(buttons[i]->_stars.begin(), buttons[i]->_stars.end(), [](const auto& star) { return Shown(star.Get()); }),
                  expected[i].stars);
        EXPECT_EQ(buttons[i]->_maxBetTxt->text, expected[i].maxBet);
        EXPECT_EQ(Shown(buttons[i]->_jackPot.Get()), expected[i].jackpot);
        EXPECT_EQ(buttons[i]->_jackpotTextObj->IsAddedListener(), expected[i].jackpot) << "a jackpot room follows the theme jackpot";
    }
    EXPECT_EQ(popup->_jackpotText->CachedCasinoId(), "1");
    EXPECT_FALSE(Shown(popup->_gameLvBtnPrefab.Get())) << "the template stays hidden";
}

struct EntryCase {
    const char* name;
    int roomIndex;
    std::string roomId;
    bool tournament;
    bool themeJackpotShown;  // a jackpot room of a casino with theme jackpots
};

class EnterEachRoom : public RoomEntryTest, public ::testing::WithParamInterface<EntryCase> {};

// A room button closes the popup, records the room, reports the choice and runs the queue: the
// enter-room and tournament requests only for the tournament room, then the room's jackpots, the
// player record and the casino's pay table; the room scene loads and the side panels show by the
// chosen room's flags.
TEST_P(EnterEachRoom, ARoomButtonEntersItsRoomWithItsRequests) {
    const EntryCase& c = GetParam();
    auto* popup = OpenRoomChoice();
    ASSERT_NE(popup, nullptr) << log.Text();
    ASSERT_TRUE(quill::ui::Tap(*RoomButtons(*popup)[static_cast<size_t>(c.roomIndex)]->GetComponent<quill::ui::Button>()));
    EXPECT_EQ(Stage(), GameMgr::GameStage::InGame) << "at once, while the queue is built";
    std::vector<std::string> expected = {"Changing to Loading UI"};
    if (c.tournament) expected.insert(expected.end(), {"Post API Player Enter Room", "TaskUC_APIGetRoomTournament"});
    expected.insert(expected.end(), {"TaskUC_APIGetRoomThemeJackpot", "Task APIGetPlayerInfo", "Task APIGetIconsDetail", "Fade Out",
                                     "Changing to Empty UI", "Load Scene", "Fade In"});
    EXPECT_EQ(QueueLabels("On Click Select Level Btn"), expected);
    EXPECT_EQ(bets->initCount, 1) << "the lines and bets of the new room, as soon as the queue is handed over";
    ASSERT_TRUE(WaitForQueueEnd()) << log.Text();

    auto* rooms = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    EXPECT_EQ(rooms->_selectedRoomIndex, c.roomIndex);
    EXPECT_EQ(rooms->_selectedRoomId, c.roomId);
    std::vector<std::string> sent;
    for (const std::string& path : RequestPaths())
        if (path.find("slot/api/") != std::string::npos) sent.push_back(path);
    std::vector<std::string> wanted;
    if (c.tournament) wanted = {"POST slot/api/player/room/" + c.roomId + "/enter/", "GET slot/api/rooms/" + c.roomId + "/tournament/"};
    wanted.insert(wanted.end(), {"GET slot/api/rooms/" + c.roomId + "/themejackpot/", "GET slot/api/player/", "GET slot/api/casino/1/icons/"});
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + std::min(sent.size(), wanted.size())), wanted);
    EXPECT_EQ(server.Requests("/tomcat/slot/api/player/")[0].query, "roomId=" + c.roomId);

    const auto& events = services->sdk.analytics().Events();
    auto choice = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "select_content"; });
    ASSERT_NE(choice, events.end());
    EXPECT_EQ(std::get<std::string>(*choice->Parameter("casino_id")), "1");
    EXPECT_EQ(std::get<std::string>(*choice->Parameter("room_id")), c.roomId);
    EXPECT_EQ(std::get<int64_t>(*choice->Parameter("room_level")), c.roomIndex);

    EXPECT_TRUE(RoomLoaded());
    EXPECT_EQ(Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->GetCurPopupCount(), 0) << "the room button closed the popup";
    EXPECT_EQ(CurrentView(), UIViewType::UIEmpty);
    ASSERT_NE(SlotMachineMgr::instance(), nullptr);
    EXPECT_TRUE(SlotMachineMgr::instance()->isInitialized()) << log.Text();
    EXPECT_TRUE(Shown(BackButton()));
    EXPECT_EQ(rankingPanel->gameObject()->activeSelf(), c.tournament) << "the ranking panel of a tournament room";
    EXPECT_EQ(themeJackpotPanel->gameObject()->activeSelf(), c.themeJackpotShown);
    auto* selected = Quillamor::Frameworks::Provided<Quillamor::UIs::ISelectedRoomSource>();
    ASSERT_NE(selected, nullptr);
    ASSERT_TRUE(selected->FindSelectedRoom().has_value());
    EXPECT_EQ(selected->FindSelectedRoom()->roomIndex, c.roomIndex);
}

INSTANTIATE_TEST_SUITE_P(Rooms, EnterEachRoom,
                         ::testing::Values(EntryCase{"Plain", 0, "101", false, false}, EntryCase{"Tournament", 1, "102", true, false},
                                           EntryCase{"Jackpot", 2, "103", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving runs "On Back Btn" in its order, tells the server the player left, unloads the room and
// hides the back button; entering again builds the room's managers anew.
TEST_F(RoomEntryTest, LeavingAndEnteringAgainBuildsTheRoomAnew) {
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    const SlotMachineMgr* first = SlotMachineMgr::instance();
    ASSERT_NE(first, nullptr);
    server.ClearRequests();
    ASSERT_TRUE(quill::ui::Tap(*BackButton()->GetComponent<quill::ui::Button>()));
    EXPECT_EQ(Stage(), GameMgr::GameStage::Lobby) << "at once, while the queue is built";
    EXPECT_EQ(QueueLabels("On Back Btn"), kLeaveLabels);
    ASSERT_TRUE(WaitForQueueEnd()) << log.Text();
    EXPECT_EQ(RequestCount("slot/api/player/profile/"), 1u);
    EXPECT_EQ(RequestCount("slot/api/player/room/leave/"), 1u);
    EXPECT_EQ(RequestCount("slot/api/lobby/promotion/"), 1u);
    EXPECT_FALSE(RoomLoaded());
    EXPECT_EQ(SlotMachineMgr::instance(), nullptr) << "the room's managers go with its scene";
    EXPECT_EQ(CurrentView(), UIViewType::UILobby);
    EXPECT_FALSE(Shown(BackButton()));
    EXPECT_FALSE(Shown(rankingPanel));
    EXPECT_FALSE(Shown(themeJackpotPanel));

    ASSERT_TRUE(EnterRoom(1)) << log.Text();
    ASSERT_NE(SlotMachineMgr::instance(), nullptr);
    EXPECT_TRUE(SlotMachineMgr::instance()->isInitialized()) << log.Text();
    EXPECT_EQ(bets->initCount, 2);
    EXPECT_EQ(Stage(), GameMgr::GameStage::InGame);
    EXPECT_TRUE(Shown(BackButton()));
    EXPECT_TRUE(Shown(rankingPanel)) << "room 102 is a tournament room";
}

// A second tap on back while the leave runs, in the same frame or later, starts nothing more.
TEST_F(RoomEntryTest, ASecondTapOnBackStartsNoSecondLeave) {
    ASSERT_TRUE(EnterRoom(2)) << log.Text();
    server.ClearRequests();
    auto& back = *BackButton()->GetComponent<quill::ui::Button>();
    ASSERT_TRUE(quill::ui::Tap(back));
    EXPECT_TRUE(quill::ui::Tap(back)) << "the button still takes the tap";
    Step();
    if (Shown(BackButton())) quill::ui::Tap(back);
    QueueLabels("On Back Btn");
    ASSERT_TRUE(WaitForQueueEnd()) << log.Text();
    for (int frame = 0; frame < 120; ++frame) Step();
    size_t queues = 0;
    for (auto* queue : world.FindObjectsOfType<Quillamor::Task::TaskQueue>()) queues += queue->gameObject()->name() == "On Back Btn" ? 1 : 0;
    EXPECT_LE(queues, 1u);
    EXPECT_EQ(RequestCount("slot/api/player/room/leave/"), 1u);
    EXPECT_EQ(RequestCount("slot/api/player/profile/"), 1u);
    EXPECT_TRUE(log.Contains("\"On Back Btn\" is on its way already; the tap is ignored"));
    EXPECT_FALSE(RoomLoaded());
    EXPECT_EQ(Stage(), GameMgr::GameStage::Lobby);
}

// Two room buttons tapped in one frame: the first choice holds and one room is entered.
TEST_F(RoomEntryTest, ASecondRoomTappedInTheSameFrameLeavesTheFirstChoice) {
    auto* popup = OpenRoomChoice();
    ASSERT_NE(popup, nullptr) << log.Text();
    const auto buttons = RoomButtons(*popup);
    ASSERT_TRUE(quill::ui::Tap(*buttons[1]->GetComponent<quill::ui::Button>()));
    quill::ui::Tap(*buttons[2]->GetComponent<quill::ui::Button>());
    QueueLabels("On Click Select Level Btn");
    ASSERT_TRUE(WaitForQueueEnd()) << log.Text();
    EXPECT_EQ(GameMgr::Find(&GameMgr::_allCasinoNRoomHandler)->_selectedRoomId, "102");
    EXPECT_EQ(bets->initCount, 1);
    EXPECT_EQ(RequestCount("slot/api/rooms/102/themejackpot/"), 1u);
    EXPECT_EQ(RequestCount("slot/api/rooms/103/themejackpot/"), 0u);
}

// Another tile tapped while the room choice shows changes the chosen casino; a room of the popup
// still enters that room of the popup's casino.
TEST_F(RoomEntryTest, ARoomButtonEntersARoomOfTheCasinoItsPopupShows) {
    auto* popup = OpenRoomChoice();
    ASSERT_NE(popup, nullptr) << log.Text();
    auto* rooms = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    rooms->_selectedCasinoId = 2;
    ASSERT_TRUE(quill::ui::Tap(*RoomButtons(*popup)[0]->GetComponent<quill::ui::Button>()));
    QueueLabels("On Click Select Level Btn");
    ASSERT_TRUE(WaitForQueueEnd()) << log.Text();
    EXPECT_EQ(rooms->_selectedCasinoId, 1);
    EXPECT_EQ(rooms->GetCurrentRoomID(), "101");
    EXPECT_EQ(RequestCount("slot/api/casino/1/icons/"), 1u);
    EXPECT_EQ(RequestCount("slot/api/casino/2/icons/"), 0u);
}

// While a spin runs the back button shows but takes no tap; once the machine is free it does.
TEST_F(RoomEntryTest, TheBackButtonIsNotInteractableWhileASpinRuns) {
    const auto* player = Quillamor::API::Stores::PlayerInfo();
    ASSERT_TRUE(player != nullptr && player->_playerInfo != nullptr);
    server.SetPlayerChips(player->_playerInfo->playerId, "1000000");
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    auto& back = *BackButton()->GetComponent<quill::ui::Button>();
    ASSERT_TRUE(SlotMachineMgr::instance()->_spinHandler->BetAndSpin()) << log.Text();
    Step();
    EXPECT_TRUE(Shown(BackButton()));
    EXPECT_FALSE(back.interactable);
    EXPECT_FALSE(quill::ui::Tap(back));
    EXPECT_EQ(Stage(), GameMgr::GameStage::InGame);
    ASSERT_TRUE(StepUntil([] { return !SlotMachineMgr::IsMachineBusy() && Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->GetCurPopupCount() == 0; },
                          3000))
        << log.Text();
    Step();
    EXPECT_TRUE(back.interactable);
    EXPECT_TRUE(LeaveRoom()) << log.Text();
}

// The README run: the login to the lobby and a casino's download, then the visit into its first
// room, three taps on the in-room bottom bar's spin button and back to the lobby, the screen
// written at each step.
class HeadlessRunTest : public LocalRunTest {};

TEST_F(HeadlessRunTest, TheRunEntersARoomOfTheDownloadedCasinoSpinsThreeTimesAndLeaves) {
    BuildMainScene(world, {.serverUrl = server.BaseUrl()});
    world.CreateObject("SlotMgr")->AddComponent<SlotInteractionDouble>();
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(RunHeadlessToACasino(world, out, 120).reachedLobby);
    server.SetPlayerChips(Quillamor::API::Stores::PlayerInfo()->_playerInfo->playerId, "1000000");
    server.OrderSpinReels(kPlainWin);  // as the README run orders its first spin
    const HeadlessRoomResult result = RunHeadlessRoom(world, out, 3, 30);
    std::rewind(out);
    std::string written;
    for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) written.push_back(static_cast<char>(c));
    std::fclose(out);
    const size_t visit = written.find("== room choice");
    ASSERT_NE(visit, std::string::npos) << written.substr(written.size() > 3000 ? written.size() - 3000 : 0);
    EXPECT_TRUE(result.backInLobby) << written.substr(written.find("== stopped") == std::string::npos ? visit : written.find("== stopped"), 3000);
    EXPECT_EQ(result.spins, 3);
    for (const char* step : {"== tapped RoomBtn", "== room 101", "== spin 1", "== spin 3", "== tapped EventUIOverlayBarBackBtn", "== lobby"})
        EXPECT_NE(written.find(step, visit), std::string::npos) << step;
    const size_t room = written.find("== room 101", visit);
    const size_t firstSpin = written.find("== spin 1", visit);
    ASSERT_TRUE(room != std::string::npos && firstSpin != std::string::npos);
    const std::string roomDump = written.substr(room, firstSpin - room);
    for (const char* part : {"InGameBottomBar", "SpinBtn", "tapped SpinBtn", "\"LINES\"", "\"BET PER LINE\"", "\"TOTAL BET\"", "\"WIN\"",
                             "TotalWin", "PropCountDown"})
        EXPECT_NE(roomDump.find(part), std::string::npos) << part << " in the room's dump:\n" << roomDump.substr(0, 3000);
    // The win's coins fly to the top bar's coin box with the gain's amount while the spin ends.
    const size_t flight = written.find("== spin 1 coins flying", room);
    const size_t firstSpinEnd = written.find("== spin 1 (", room);
    ASSERT_TRUE(flight != std::string::npos && firstSpinEnd != std::string::npos && flight < firstSpinEnd)
        << written.substr(firstSpin, 3000);
    const std::string flightDump = written.substr(flight, firstSpinEnd - flight);
    for (const char* part : {"canvas ResourceEffectLayer", "collecterCanvas", "Coins", "FlyingCoin", "amountText", "text=\"+"})
        EXPECT_NE(flightDump.find(part), std::string::npos) << part << " in the flight's dump:\n" << flightDump.substr(0, 4000);
    EXPECT_EQ(server.Requests("/tomcat/slot/api/101/game/bet/").size(), 3u) << "one bet per tap on the spin button";
    const size_t lobby = written.find("== lobby", visit);
    EXPECT_NE(written.find("image='lobby_light_sweep'", lobby), std::string::npos) << "the lobby's light sweep";
    EXPECT_EQ(server.Requests("/tomcat/slot/api/player/room/leave/").size(), 1u);
    EXPECT_FALSE(RoomLoaded());
}

}  // namespace
}  // namespace Quillamor::App::Testing
