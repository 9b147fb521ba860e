#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/json.h"
#include "server/requests/spin/api_create_mini_game_bonus.h"
#include "server/requests/spin/api_get_room_theme_jackpot.h"
#include "server/requests/spin/api_get_room_tournament.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "server/requests/spin/api_post_player_enter_room.h"
#include "server/requests/spin/api_post_player_leave_room.h"
#include "tests/server/requests/requests_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using Reels = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

// Five nines on the top row (theme jackpot 3), three bonus symbols (the pick game), four
// scatters (four free spins), no spin-progress symbol.
const Reels kFeatureReels = {{"9", "9", "b1"}, {"9", "w1", "b1"}, {"9", "s1", "b1"}, {"9", "s1", "9"}, {"9", "s1", "s1"}};
// No line, scatter, bonus or jackpot; three spin-progress symbols ("3").
const Reels kPlainReels = {{"1", "2", "3"}, {"4", "5", "6"}, {"1", "2", "3"}, {"4", "5", "6"}, {"1", "2", "3"}};

class SpinRequestsTest : public RequestsTest {
protected:
    void SetUp() override {
        RequestsTest::SetUp();
        LogIn();
        SelectRoom(0);
    }

    Called Spin(bool isFreeSpin) {
        TemplateOf<APIPostCreateSlotBet>(apiMgr->_apiMethods._apiPostCreateSlotBetGame)->_isFreeSpin = isFreeSpin;
        return Call<APIPostCreateSlotBet>(apiMgr->_apiMethods._apiPostCreateSlotBetGame);
    }

    Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler& Results() { return *gameMgr->_casinoRoomSlotBetHandler.Get(); }
};

struct WireCase {
    const char* what;
    std::function<Called()> send;
    const char* method;
    std::string subPath;
    std::function<std::string()> body;
};

// Every spin and room request as the server receives it: verb, path, the session's
// Authorization header and the body.
TEST_F(SpinRequestsTest, EachRequestReachesTheServerAsTheGameSpeaksIt) {
    auto& m = apiMgr->_apiMethods;
    const WireCase cases[] = {
        {"spin", [&] { return Spin(false); }, "POST", "slot/api/101/game/bet/",
         [] { return std::string(R"({"lineNum":"25","betAmount":"100","freeSpin":"false"})"); }},
        {"enter room", [&] { return Call<APIPostPlayerEnterRoom>(m._apiPostPlayerEnterRoom); }, "POST",
         "slot/api/player/room/101/enter/", [] { return std::string("null"); }},
        {"leave room", [&] { return Call<APIPostPlayerLeaveRoom>(m._apiPostPlayerLeaveRoom); }, "POST",
         "slot/api/player/room/leave/", [] { return std::string("null"); }},
        {"theme jackpot", [&] { return Call<APIGetRoomThemeJackpot>(m._apiGetRoomThemeJackpot); }, "GET",
         "slot/api/rooms/101/themejackpot/", [] { return std::string(); }},
        {"bonus mini-game", [&] { return Call<APICreateMiniGameBonus>(m._apiPostCreateMiniGameBonus); }, "POST",
         "slot/api/101/minigame/bonus/",
         [&] {
             const auto& spin = *Results()._curSlotGameInfo;
             return R"({"gameId":")" + spin.gameId + R"(","betLogId":")" + spin.betLogId + R"("})";
         }},
        {"tournament of room 102",
         [&] {
             SelectRoom(1);
             return Call<APIGetRoomTournament>(m._apiGetRoomTournament);
         },
         "GET", "slot/api/rooms/102/tournament/", [] { return std::string(); }},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.send().success, 1) << log.Text();
        const auto sent = LastRequest(c.subPath);
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.query, "");
        EXPECT_EQ(sent.Header("Authorization"), apiMgr->_accessTokenType + " " + apiMgr->_accessToken);
        EXPECT_EQ(sent.body, c.body());
    }
}

// The bet per line goes as the invariant text of the amount: digits, and a point with the
// fraction only when it has one.
TEST_F(SpinRequestsTest, BetAmountIsTheInvariantTextOfTheBet) {
    struct BetCase {
        const char* bet;
        const char* sent;
    };
    for (const BetCase& c : {BetCase{"1000", "1000"}, BetCase{"100.5", "100.5"}, BetCase{"250.25", "250.25"}}) {
        SCOPED_TRACE(c.bet);
        doubles->betAmount = *quill::data::Decimal::Parse(c.bet);
        ASSERT_EQ(Spin(false).success, 1) << log.Text();
        auto body = quill::data::ParseJson(LastRequest("slot/api/101/game/bet/").body);
        ASSERT_TRUE(body.ok() && body->is_object());
        EXPECT_EQ((*body)["betAmount"], c.sent);
        EXPECT_EQ(Results()._curSlotGameInfo->betAmount, c.sent);
    }
    EXPECT_EQ(APIPostCreateSlotBet::RequestBody(9, 0, true), R"({"lineNum":"9","betAmount":"0","freeSpin":"true"})");
}

// The spin's reply reaches the reels through the spin-result store as one record: the features
// of the reels it shows are there, parts it leaves out stay absent, and the result before it
// becomes the last one. The free spins it awards are spent with "freeSpin" "true", which saves
// nothing into the piggy bank.
TEST_F(SpinRequestsTest, TheSpinResultReachesTheStoreAndTheReels) {
    server.OrderSpinReels(kFeatureReels);
    server.OrderSpinReels(kPlainReels);
    ASSERT_EQ(Spin(false).success, 1) << log.Text();
    auto featured = Results()._curSlotGameInfo;
    ASSERT_NE(featured, nullptr);
    ASSERT_EQ(doubles->stopped.size(), 1u);
    EXPECT_EQ(doubles->stopped.back(), featured);  // the same record, not a copy
    EXPECT_TRUE(Results()._hasThemeJackpot);
    EXPECT_EQ((Texts{featured->themeJackpot.number, featured->themeJackpot.icon_id}), (Texts{"3", "9"}));
    ASSERT_EQ(featured->reel.size(), 5u);
    EXPECT_EQ(featured->reel[0].line, (Texts{"9", "9", "b1"}));
    ASSERT_FALSE(featured->winPayLine.empty());
    EXPECT_EQ((Texts{featured->winPayLine[0].icon_id, featured->winPayLine[0].line_id, featured->winPayLine[0].odds}),
              (Texts{"9", "2", "5"}));
    ASSERT_TRUE(featured->bonus.has_value());
    ASSERT_EQ(featured->bonus->level.size(), 1u);
    EXPECT_EQ(featured->bonus->level[0].display.size(), 3u);
    EXPECT_EQ(featured->freeSpin, "4");
    ASSERT_TRUE(featured->piggyBank.has_value());
    EXPECT_EQ(featured->piggyBank->amount, "25");  // 1% of 25 lines x 100

    ASSERT_EQ(Spin(true).success, 1) << log.Text();
    auto plain = Results()._curSlotGameInfo;
    EXPECT_EQ(Results()._lastSlotGameInfo, featured);
    EXPECT_FALSE(Results()._hasThemeJackpot);
    EXPECT_EQ((Texts{plain->themeJackpot.number, plain->themeJackpot.amount}), (Texts{"-1", "-1"}));
    EXPECT_TRUE(plain->winPayLine.empty());
    EXPECT_FALSE(plain->bonus.has_value());
    EXPECT_FALSE(plain->piggyBank.has_value());
    ASSERT_TRUE(plain->spinProgress.has_value());
    EXPECT_EQ((Texts{plain->spinProgress->amount, plain->spinProgress->icon_id}), (Texts{"3", "3"}));
    EXPECT_EQ(doubles->stopped.size(), 2u);
}

// A spin the server refuses (a free spin without free spins left) fails its attempt and leaves
// the current result in the store.
TEST_F(SpinRequestsTest, ARefusedSpinLeavesTheStoreAsItWas) {
    // Spend whatever free spins earlier spins left on plain reels, which award none.
    Called freeSpin;
    for (int i = 0; i < 50 && freeSpin.fail == 0; ++i) {
        server.OrderSpinReels(kPlainReels);
        freeSpin = Spin(true);
    }
    server.OrderSpinReels(kPlainReels);
    ASSERT_EQ(Spin(false).success, 1) << log.Text();
    auto before = Results()._curSlotGameInfo;
    const size_t stopped = doubles->stopped.size();
    const Called refused = Spin(true);
    EXPECT_EQ(refused.fail, 1);
    EXPECT_EQ(refused.failCode, "1101");
    EXPECT_EQ(Results()._curSlotGameInfo, before);
    EXPECT_EQ(doubles->stopped.size(), stopped);
}

// The spin names the room at the selected index of the selected casino; the other room requests
// name the selected room id.
TEST_F(SpinRequestsTest, TheSpinNamesTheRoomAtTheSelectedIndex) {
    gameMgr->_allCasinoNRoomHandler->_selectedRoomId = "102";
    ASSERT_EQ(Spin(false).success, 1) << log.Text();
    EXPECT_EQ(server.Requests(Path("slot/api/101/game/bet/")).size(), 1u);
    EXPECT_EQ(Call<APIGetRoomThemeJackpot>(apiMgr->_apiMethods._apiGetRoomThemeJackpot).success, 1) << log.Text();
    EXPECT_EQ(server.Requests(Path("slot/api/rooms/102/themejackpot/")).size(), 1u);
}

// A request that cannot be made (no slot room to give the bet, no spin result for the bonus
// game, no room chosen) fails at its transport test with the reason and sends nothing.
TEST_F(SpinRequestsTest, ARequestThatCannotBeMadeFailsWithoutSending) {
    struct MissingCase {
        const char* what;
        std::function<void()> prepare;
        std::function<Called()> send;
        const char* logged;
    };
    auto& m = apiMgr->_apiMethods;
    const MissingCase cases[] = {
        {"spin without a slot room", [&] { world.Destroy(doubles->gameObject()); }, [&] { return Spin(false); },
         "no slot room gives the lines and bet"},
        {"bonus game without a spin", [] {},
         [&] { return Call<APICreateMiniGameBonus>(m._apiPostCreateMiniGameBonus); },
         "no spin result to take the bonus game from"},
        {"enter without a room", [&] { gameMgr->_allCasinoNRoomHandler->_selectedRoomId.clear(); },
         [&] { return Call<APIPostPlayerEnterRoom>(m._apiPostPlayerEnterRoom); }, "WebRequest Eror :"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearRequests();
        log.Clear();
        c.prepare();
        Step();
        EXPECT_EQ(c.send().fail, 1);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        EXPECT_TRUE(server.Requests().empty());
    }
}

// Entering marks the player in the room for the tournament and theme-jackpot stores, leaving
// clears it; their replies are stored there.
TEST_F(SpinRequestsTest, RoomRepliesReachTheRoomStores) {
    auto& m = apiMgr->_apiMethods;
    auto* tournament = playerMgr->_playerRoomTournamentHandler.Get();
    auto* themeJackpot = playerMgr->_playerRoomThemeJackpotHandler.Get();
    SelectRoom(1);
    doubles->betAmount = 10000;
    ASSERT_EQ(Call<APIPostPlayerEnterRoom>(m._apiPostPlayerEnterRoom).success, 1) << log.Text();
    EXPECT_TRUE(tournament->_isEnterRoom);
    EXPECT_TRUE(themeJackpot->_isEnterRoom);
    EXPECT_EQ(themeJackpot->_tmpPeriodicTime, themeJackpot->_periodicTime);

    ASSERT_EQ(Spin(false).success, 1) << log.Text();
    ASSERT_EQ(Call<APIGetRoomTournament>(m._apiGetRoomTournament).success, 1) << log.Text();
    ASSERT_NE(tournament->_roomTournamentInfo, nullptr);
    EXPECT_TRUE(tournament->_isInited);
    ASSERT_FALSE(tournament->_roomTournamentInfo->rankList.empty());
    const auto& own = tournament->_roomTournamentInfo->rankList[0];
    EXPECT_EQ((Texts{own.self, own.playerId, own.rank}), (Texts{"true", "1001", "1"}));
    EXPECT_TRUE(log.Contains("String Server Time: " + tournament->_roomTournamentInfo->sysdate + "\nEnd Time: "));

    ASSERT_EQ(Call<APIGetRoomThemeJackpot>(m._apiGetRoomThemeJackpot).success, 1) << log.Text();
    EXPECT_TRUE(themeJackpot->_isInited);
    EXPECT_FALSE(themeJackpot->_playerRoomThemeJackpotInfo->themeJackpot3.empty());

    ASSERT_EQ(Call<APIPostPlayerLeaveRoom>(m._apiPostPlayerLeaveRoom).success, 1) << log.Text();
    EXPECT_FALSE(tournament->_isEnterRoom);
    EXPECT_FALSE(themeJackpot->_isEnterRoom);
    EXPECT_FALSE(tournament->_isInited);
    EXPECT_FALSE(themeJackpot->_isInited);
}

// Before the bet goes out the request logs the balance it was placed from: the sum of the
// record's chip holdings, amounts that do not parse adding nothing.
TEST_F(SpinRequestsTest, TheSpinLogsTheBalanceItWasPlacedFrom) {
    auto record = std::make_shared<PlayerData>();
    for (auto [amount, code] : {std::pair{"12345678901234567890", "CHIP"}, std::pair{"0.5", "CHIP"},
                                std::pair{"junk", "CHIP"}, std::pair{"99", "VIP_POINT"}}) {
        Asset asset;
        asset.amount = amount;
        asset.typeCode = code;
        record->assets.push_back(asset);
    }
    playerMgr->_playerInfoHandler->_playerInfo = record;
    log.Clear();
    ASSERT_EQ(Spin(false).success, 1) << log.Text();
    EXPECT_TRUE(log.Contains("GameInfo : Current Coins : 12345678901234567890.5")) << log.Text();
}


}  // namespace
}  // namespace Quillamor::API::Testing
