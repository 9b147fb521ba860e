#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/try_parse.h"
#include "server/requests/catalogue/api_get_all_casino_n_room.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "tests/server/state/game/game_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

using quill::data::Decimal;
using Result = std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData>;

class SpinResultsTest : public GameStoresTest {
protected:
    void SetUp() override {
        GameStoresTest::SetUp();
        ASSERT_TRUE(Send<Quillamor::API::APIGetAllCasinoNRoom>(apiMgr->_apiMethods._apiGetAllCasinoNRoom));
        Results()._curSlotGameInfo.reset();
        Rooms()._selectedCasinoId = 1;
        Rooms()._selectedRoomIndex = 0;
        room = Rooms().GetCurrentRoomID();
        ASSERT_FALSE(room.empty());
    }

    GameMgr_AllCasinoNRoomHandler& Rooms() { return Store(&GameMgr::_allCasinoNRoomHandler); }
    GameMgr_CasinoRoomSlotBetHandler& Results() { return Store(&GameMgr::_casinoRoomSlotBetHandler); }

    // One spin through the spin request; the result it left as the current one.
    Result Spin() {
        EXPECT_TRUE(Send<Quillamor::API::APIPostCreateSlotBet>(apiMgr->_apiMethods._apiPostCreateSlotBetGame)) << log.Text();
        return Results()._curSlotGameInfo;
    }
    void ServeSpin(const std::string& members) {
        ServeRest("slot/api/" + room + "/game/bet/", R"({"success":"true",)" + members + "}");
    }

    std::string room;
};

struct ResultCase {
    const char* what;
    std::string members;  // of the reply besides "success"
    bool hasThemeJackpot;
    int32_t scatters;
    bool freeSpins;
    Decimal baseWin;
    Decimal bonus;
    Decimal totalWin;
};

// Each spin result becomes the current one, the one before it the last, and goes on to the
// reels as the same record. The theme-jackpot flag needs both number and amount other than
// "-1"; three scatters start free spins; amounts that do not parse count as 0.
TEST_F(SpinResultsTest, EachResultMovesTheLastAsideAndAnswersFromTheCurrent) {
    const std::string plainJackpot = R"("themeJackpot":{"number":"-1","amount":"-1","icon_id":"-1"})";
    // The base win is payAmount plus extraPayAmount, and the total adds the bonus: 100 + 20.5 =
    // 120.5, and 100 + 0 + 30 = 130. "lots" counts as 0, so with an extra of 7 the win is 7. An
    // empty number and amount differ from "-1", so they do count as a theme jackpot, while a
    // missing member does not.
    const ResultCase cases[] = {
        {"no theme jackpot", plainJackpot + R"(,"freeSpin":"0","payAmount":"100","extraPayAmount":"20.5")", false, 0, false,
         Decimal::Parse("120.5").value(), 0, Decimal::Parse("120.5").value()},
        {"a theme jackpot and a bonus game",
         R"("themeJackpot":{"number":"3","amount":"5000","icon_id":"9"},"freeSpin":"3","payAmount":"100","extraPayAmount":"0",)"
         R"("bonus":{"totalReward":"30","level":[]})",
         true, 3, true, 100, 30, 130},
        {"a number of -1", R"("themeJackpot":{"number":"-1","amount":"5000"},"freeSpin":"2")", false, 2, false, 0, 0, 0},
        {"an amount of -1", R"("themeJackpot":{"number":"3","amount":"-1"},"freeSpin":"")", false, 0, false, 0, 0, 0},
        {"no theme-jackpot member", R"("freeSpin":"many","payAmount":"lots","extraPayAmount":"7")", false, 0, false, 7, 0, 7},
        {"an empty theme jackpot", R"("themeJackpot":{"number":"","amount":""},"bonus":{"totalReward":"x"})", true, 0, false, 0, 0, 0},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the spin, since the reply replaces it. These are shared pointers, so the
        // comparisons below test for the same record, not for equal contents.
        const Result before = Results()._curSlotGameInfo;
        ServeSpin(c.members);
        const Result current = Spin();
        ASSERT_NE(current, nullptr);
        EXPECT_NE(current, before);
        EXPECT_EQ(Results()._lastSlotGameInfo, before);
        ASSERT_FALSE(neighbours->stopped.empty());
        EXPECT_EQ(neighbours->stopped.back(), current);
        EXPECT_EQ(Results()._hasThemeJackpot, c.hasThemeJackpot);
        EXPECT_EQ(Results().GetCurScatterCount(), c.scatters);
        EXPECT_EQ(Results().HasFreeSpinInCurBet(), c.freeSpins);
        EXPECT_EQ(Results().GetCurTotalBaseWinAmount(), c.baseWin);
        EXPECT_EQ(Results().GetCurTotalBonusReward(), c.bonus);
        EXPECT_EQ(Results().GetCurTotalWinAmount(), c.totalWin);
    }
    // The reels were stopped exactly once for each spin.
    EXPECT_EQ(neighbours->stopped.size(), std::size(cases));
}

// The stand-in server's own result for five nines on the top row and four scatters.
TEST_F(SpinResultsTest, ServerDecidedThemeJackpotAndFreeSpinsAreSeen) {
    server.OrderSpinReels({{"9", "9", "b1"}, {"9", "w1", "b1"}, {"9", "s1", "b1"}, {"9", "s1", "9"}, {"9", "s1", "s1"}});
    const Result result = Spin();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Results()._hasThemeJackpot) << result->themeJackpot.number << " " << result->themeJackpot.amount;
    EXPECT_TRUE(Results().HasFreeSpinInCurBet());
    Decimal pay;
    ASSERT_TRUE(quill::data::TryParse(result->payAmount, pay));
    EXPECT_GE(Results().GetCurTotalWinAmount(), pay);
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
