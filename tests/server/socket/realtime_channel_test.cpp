#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/framework/provided.h"
#include "core/settings/common.h"
#include "server/records/weekly_jackpot_result.h"
#include "server/requests/spin/api_post_player_enter_room.h"
#include "server/socket/socket_io_mgr.h"
#include "server/socket/socket_objects.h"
#include "server/ties/notice_bar.h"
#include "server/ties/weekly_jackpot_result_popup.h"
#include "tests/server/requests/requests_fixture.h"
#include "tests/support/stand_in_realtime.h"

namespace Quillamor::Mgrs::Testing {
namespace {

using nlohmann::json;
using Mode = SocketIOMgr::SocketIOMode;
using NoticeReply = Quillamor::API::PlayerMsgNoticeReply::ResponseData;

// The screens the channel ends at: the notice bar and the weekly-jackpot popup. A notice may ask
// for a mode switch, as a screen reacting to it could.
class ChannelScreens : public quill::engine::Component, public INoticeBar, public IWeeklyJackpotResultPopup {
    QUILL_COMPONENT(ChannelScreens)
public:
    std::vector<std::shared_ptr<NoticeReply>> notices;
    std::vector<WeeklyJackpotResult> weeklyResults;
    std::optional<Mode> switchOnNotice;

    void Awake() override {
        Quillamor::Frameworks::Provide<INoticeBar>(this);
        Quillamor::Frameworks::Provide<IWeeklyJackpotResultPopup>(this);
    }
    void ShowNoticeBox(std::shared_ptr<NoticeReply> shown) override {
        notices.push_back(shown);
        if (switchOnNotice) SocketIOMgr::instance()->SwapeMode(*switchOnNotice);
    }
    void OpenWeeklyJackpotResult(const WeeklyJackpotResult& result) override { weeklyResults.push_back(result); }
};

class RealtimeChannelTest : public Quillamor::API::Testing::RequestsTest {
protected:
    quill::test::StandInRealtime realtime{server};
    SocketIOMgr* channel = nullptr;
    ChannelScreens* screens = nullptr;
    int themeJackpotRefreshes = 0;

    void SetUp() override {
        RequestsTest::SetUp();
        realtime.ClearRecords();
        realtime.SetPushInterval(0);
        Common::SOCKET_IO_HOST_URL = realtime.Url("EIO=4&transport=websocket");
        auto* game = gameMgr->gameObject();
        gameMgr->_megaJackpotHandler = game->AddComponent<GameMgr_MegaJackpotHandler>();
        gameMgr->_allRoomThemeJackpotHandler = game->AddComponent<GameMgr_AllRoomThemeJackpotHandler>();
        gameMgr->_allRoomThemeJackpotHandler->AddUpdateProgresCB(
            [this](std::vector<std::string>, std::vector<std::string>) { ++themeJackpotRefreshes; });
        playerMgr->_playerMsgNoticeHandler = playerMgr->gameObject()->AddComponent<PlayerMgr_PlayerMsgNoticeHandler>();
        screens = world.CreateObject("Screens")->AddComponent<ChannelScreens>();
        channel = BuildSocketIOMgr(world);
        channel->_socket->caFile = quill::test::StandInServer::CaFile();
        channel->_socket->reconnectDelayMs = 50;
        channel->_socket->reconnectDelayMaxMs = 200;
        Step();
    }

    void SignIn() {
        LogIn();
        playerMgr->_playerInfoHandler->_playerInfo->playerId = "1001";  // the seed device's player
    }
    void EnterRoom(int index) {
        SelectRoom(index);
        ASSERT_EQ(Call<Quillamor::API::APIPostPlayerEnterRoom>(apiMgr->_apiMethods._apiPostPlayerEnterRoom).success, 1) << log.Text();
    }
    // Steps until done() holds, waiting a little for the network between frames.
    template <class Done>
    bool Until(Done done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        return done();
    }
    void Frames(int count) {
        Until([] { return false; }, count);
    }
    // The join messages the server got, in order.
    std::vector<json> Joins() {
        std::vector<json> joins;
        for (const json& emit : realtime.Emits()) joins.push_back({{"event", emit["event"]}, {"payload", emit["payload"]}});
        return joins;
    }
    bool UntilJoins(size_t count) {
        return Until([&] { return Joins().size() >= count; }, 1500);
    }

    GameMgr_MegaJackpotHandler& Mega() { return *gameMgr->_megaJackpotHandler.Get(); }
    PlayerMgr_PlayerRoomThemeJackpotHandler& RoomJackpot() { return *playerMgr->_playerRoomThemeJackpotHandler.Get(); }
    PlayerMgr_PlayerRoomTournamentHandler& RoomTour() { return *playerMgr->_playerRoomTournamentHandler.Get(); }
};

json GameData(const std::string& roomId, const std::string& jackpot1) {
    return {{"roomId", roomId},
            {"sysdate", "2026-12-26 05:44:12"},
            {"roomJackpotDetail", {{"themeJackpot1", jackpot1}, {"themeJackpot2", "2"}, {"themeJackpot3", "3"}, {"endDateJackpot", "2026-12-27 00:00:00"}}},
            {"roomTourDetail",
             {{"roomTour",
               {{"rankList", json::array({{{"fbId", "f1"}, {"rank", "1"}, {"profileImg", "p"}, {"self", "true"}, {"playerId", "1001"}, {"winAmount", "9"}, {"nickName", "<color=red>Eve</color>"}}})},
                {"totalPlayer", "1"}}},
              {"endDateTour", "2026-12-28 00:00:00"},
              {"startDateTour", "2026-12-25 00:00:00"},
              {"rewardEndDateTour", "2026-12-29 00:00:00"},
              {"totalTourJackpot", "500"}}}};
}

TEST_F(RealtimeChannelTest, TheLobbyJoinsAsTheSignedInPlayerAndItsEventsReachTheirStores) {
    SignIn();
    // As the lobby and the room switch it: through the tie the manager provides.
    auto* modeSwitch = Quillamor::Frameworks::Provided<ISocketIOModeSwitch>();
    ASSERT_EQ(modeSwitch, static_cast<ISocketIOModeSwitch*>(channel));
    modeSwitch->SwapeMode(Mode::Lobby);
    ASSERT_TRUE(Until([&] { return Mega()._isInitized && themeJackpotRefreshes > 0; })) << log.Text();
    EXPECT_EQ(Joins(), (std::vector<json>{{{"event", "GetLobbyData"}, {"payload", {{"playerId", "1001"}}}}}));
    EXPECT_EQ(realtime.Connections().back()["playerId"], "1001") << "the join carried the session's token";
    EXPECT_FALSE(Mega()._megaJackpotInfo->megaJackpotAmt.empty());
    EXPECT_FALSE(gameMgr->_allRoomThemeJackpotHandler->_allRoomThemeJackpotData->themeJackpotList.empty());
    EXPECT_TRUE(log.Contains("Swape SocketIO to Lobby")) << log.Text();
    EXPECT_TRUE(log.Contains("Lobby conndet{\"playerId\":\"1001\"}")) << log.Text();

    realtime.EmitAll(json::array({
        {{"event", "GetMegaJackpot"}, {"payload", {{"megaJackpot", {{"megaJackpotAmt", "98765432109876543210"}, {"megaJackpotDivide", {"1", "2"}}}}}}},
        {{"event", "GetMessage"},
         {"payload", {{"success", "true"}, {"message", json::array({{{"msgType", "2"}, {"player", {{"nickname", "<b>Max</b>"}}}, {"detail1", "won"}}})}}}},
        {{"event", "GetMegaJackpotResult"}, {"payload", {{"playerGiftId", ""}, {"rank", "1"}, {"amount", "5"}}}},
        {{"event", "GetMegaJackpotResult"}, {"payload", {{"playerGiftId", "g7"}, {"rank", "2"}, {"amount", "12345678901234567890"}}}},
        {{"event", "GetThemeJackpot"}, {"payload", {{"themeJackpotList", json::array({{{"themeJackpot", "77"}, {"casino", "9"}}})}}}},
    }));
    ASSERT_TRUE(Until([&] { return gameMgr->_allRoomThemeJackpotHandler->HasThemeJackpot("9"); })) << log.Text();
    EXPECT_EQ(Mega()._megaJackpotInfo->megaJackpotAmt, "98765432109876543210");
    EXPECT_EQ(Mega()._megaJackpotInfo->megaJackpotDivide, (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(screens->notices.size(), 1u);
    EXPECT_EQ(screens->notices[0]->message.at(0).player.nickname, "<noparse><</noparse>b>Max<noparse><</noparse>/b>")
        << "a player's name shows as typed in the notice's rich text";
    EXPECT_EQ(playerMgr->_playerMsgNoticeHandler->_playerMsgNoticeInfo, screens->notices[0]);
    ASSERT_EQ(screens->weeklyResults.size(), 1u) << "a result without a gift id shows nothing";
    EXPECT_EQ(screens->weeklyResults[0].playerGiftId, "g7");
    EXPECT_EQ(screens->weeklyResults[0].amount, "12345678901234567890");
}

TEST_F(RealtimeChannelTest, TheRoomJoinsItsRoomAndItsDataReachesTheRoomStores) {
    SignIn();
    EnterRoom(0);
    channel->SwapeMode(Mode::Game);
    ASSERT_TRUE(Until([&] { return RoomTour()._roomTournamentInfo != nullptr; })) << log.Text();
    EXPECT_EQ(Joins(), (std::vector<json>{{{"event", "GetGameData"}, {"payload", {{"roomId", "101"}, {"playerId", "1001"}}}}}));

    EXPECT_TRUE(RoomJackpot()._isReady) << "the room's jackpot display and poll run";

    realtime.Emit("GetGameData", GameData("101", "4242"));
    ASSERT_TRUE(Until([&] { return RoomJackpot()._playerRoomThemeJackpotInfo->themeJackpot1 == "4242"; })) << log.Text();
    const auto& jackpot = *RoomJackpot()._playerRoomThemeJackpotInfo;
    EXPECT_EQ(jackpot.endDate, "2026-12-27 00:00:00");
    EXPECT_EQ(jackpot.sysdate, "2026-12-26 05:44:12");
    const auto& tour = *RoomTour()._roomTournamentInfo;
    EXPECT_EQ(tour.sysdate, "2026-12-26 05:44:12");
    EXPECT_EQ(tour.endDate, "2026-12-28 00:00:00");
    EXPECT_EQ(tour.startDate, "2026-12-25 00:00:00");
    EXPECT_EQ(tour.rewardEndDateTour, "2026-12-29 00:00:00");
    EXPECT_EQ(tour.totalJackpot, "500");
    EXPECT_EQ(tour.totalPlayer, "1");
    ASSERT_EQ(tour.rankList.size(), 1u);
    EXPECT_EQ(tour.rankList[0].playerId, "1001");
    EXPECT_EQ(tour.rankList[0].nickName, "<noparse><</noparse>color=red>Eve<noparse><</noparse>/color>");
    EXPECT_TRUE(log.Contains("2026-12-26 05:44:12\nEnd Time: 2026-12-28 00:00:00")) << log.Text();
}

TEST_F(RealtimeChannelTest, OnlyARewardWithARankAndAnAmountReachesTheRankingPanel) {
    SignIn();
    EnterRoom(0);
    std::vector<std::pair<int32_t, std::string>> rewards;
    RoomTour().rewardCB = [&](int32_t rank, quill::data::Decimal amount) { rewards.emplace_back(rank, amount.ToString()); };
    channel->SwapeMode(Mode::Game);
    ASSERT_TRUE(Until([&] { return RoomTour()._roomTournamentInfo != nullptr; })) << log.Text();
    json events = json::array();
    for (auto [rank, amount] : {std::pair{"0", "100"}, {"2", "0"}, {"x", "100"}, {"2", "lots"}, {"-1", "5"}, {"3", "12345678901234567890.5"}}) {
        events.push_back({{"event", "GetRoomTourReward"}, {"payload", {{"rank", rank}, {"winAmount", amount}}}});
    }
    realtime.EmitAll(events);
    ASSERT_TRUE(Until([&] { return !rewards.empty(); })) << log.Text();
    Frames(50);
    EXPECT_EQ(rewards, (std::vector<std::pair<int32_t, std::string>>{{3, "12345678901234567890.5"}}));
}

TEST_F(RealtimeChannelTest, DataForAnotherRoomOrArrivingInTheLobbyChangesNothing) {
    SignIn();
    EnterRoom(0);
    channel->SwapeMode(Mode::Game);
    ASSERT_TRUE(Until([&] { return RoomTour()._roomTournamentInfo != nullptr; })) << log.Text();
    const std::string jackpotBefore = RoomJackpot()._playerRoomThemeJackpotInfo->themeJackpot1;

    realtime.Emit("GetGameData", GameData("102", "1"));
    realtime.Emit("GetMegaJackpot", {{"megaJackpot", {{"megaJackpotAmt", "5"}}}});
    Frames(100);
    EXPECT_EQ(RoomJackpot()._playerRoomThemeJackpotInfo->themeJackpot1, jackpotBefore) << "another room's data";
    EXPECT_FALSE(Mega()._isInitized) << "the lobby's events are not the room's";

    channel->SwapeMode(Mode::Lobby);
    ASSERT_TRUE(Until([&] { return Mega()._isInitized; })) << log.Text();
    realtime.Emit("GetGameData", GameData("101", "2"));
    Frames(100);
    EXPECT_EQ(RoomJackpot()._playerRoomThemeJackpotInfo->themeJackpot1, jackpotBefore) << "a late GetGameData in the lobby";
}

TEST_F(RealtimeChannelTest, AHandlerThatSwitchesModeHandsTheQueuedEventsToTheNewMode) {
    SignIn();
    EnterRoom(0);
    channel->SwapeMode(Mode::Game);
    ASSERT_TRUE(Until([&] { return RoomTour()._roomTournamentInfo != nullptr; })) << log.Text();
    const std::string jackpotBefore = RoomJackpot()._playerRoomThemeJackpotInfo->themeJackpot1;
    screens->switchOnNotice = Mode::Lobby;

    realtime.EmitAll(json::array({
        {{"event", "GetMessage"}, {"payload", {{"success", "true"}, {"message", json::array({{{"msgType", "1"}}})}}}},
        {{"event", "GetGameData"}, {"payload", GameData("101", "31")}},
        {{"event", "GetMegaJackpot"}, {"payload", {{"megaJackpot", {{"megaJackpotAmt", "31"}}}}}},
    }));
    ASSERT_TRUE(Until([&] { return Mega()._isInitized && Mega()._megaJackpotInfo->megaJackpotAmt == "31"; })) << log.Text();
    EXPECT_EQ(screens->notices.size(), 1u);
    EXPECT_EQ(RoomJackpot()._playerRoomThemeJackpotInfo->themeJackpot1, jackpotBefore)
        << "the room's data queued behind the switch is not the lobby's";
    ASSERT_TRUE(UntilJoins(2));
    EXPECT_EQ(Joins().back(), (json{{"event", "GetLobbyData"}, {"payload", {{"playerId", "1001"}}}}));
}

TEST_F(RealtimeChannelTest, TheJoinIsSentAgainAfterTheServerRestarts) {
    SignIn();
    channel->SwapeMode(Mode::Lobby);
    ASSERT_TRUE(Until([&] { return Mega()._isInitized; })) << log.Text();
    ASSERT_TRUE(server.Restart());
    // The restarted server knows no session of before: the channel joins with the new login's.
    SignIn();
    ASSERT_TRUE(UntilJoins(1)) << log.Text();
    EXPECT_EQ(Joins(), (std::vector<json>{{{"event", "GetLobbyData"}, {"payload", {{"playerId", "1001"}}}}}));
    EXPECT_EQ(realtime.Connections().back()["playerId"], "1001");
}

TEST_F(RealtimeChannelTest, AJoinWithoutAValidTokenIsRefused) {
    playerMgr->_playerInfoHandler->_playerInfo->playerId = "1001";
    channel->SwapeMode(Mode::Lobby);  // no login: no token
    ASSERT_TRUE(UntilJoins(1)) << log.Text();
    Frames(100);
    EXPECT_FALSE(Mega()._isInitized) << "the server answers no join of an anonymous session";

    apiMgr->_accessToken = "forged-token";
    channel->_socket->Close();
    channel->SwapeMode(Mode::Lobby);
    Frames(200);
    EXPECT_FALSE(channel->_socket->IsConnected());
    EXPECT_EQ(Joins().size(), 1u) << "a refused join sends nothing";
    EXPECT_FALSE(Mega()._isInitized);
}

struct AddressCase {
    const char* url;
    bool refused;
};

class RealtimeChannelAddress : public RealtimeChannelTest, public testing::WithParamInterface<AddressCase> {};

TEST_P(RealtimeChannelAddress, IsUnencryptedOnlyToThisMachine) {
    Common::SOCKET_IO_HOST_URL = GetParam().url;
    channel->SwapeMode(Mode::Lobby);
    EXPECT_EQ(log.Contains("No realtime channel: ws:// to"), GetParam().refused) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Addresses, RealtimeChannelAddress,
                         testing::Values(AddressCase{"ws://game.example.com:8081/socket.io/?EIO=4&transport=websocket", true},
                                         AddressCase{"ws://10.0.0.8:8081/socket.io/", true},
                                         AddressCase{"wss://game.example.com:8081/socket.io/", false},
                                         AddressCase{"ws://127.0.0.1:1/socket.io/", false},
                                         AddressCase{"ws://localhost:1/socket.io/", false}));

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
