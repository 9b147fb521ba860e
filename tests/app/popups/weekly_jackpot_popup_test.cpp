#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/net/game_http.h"
#include "core/popups/ui_popup_error.h"
#include "server/api/api_mgr.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/session/api_post_login.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "slot_room/popups/ui_popup_weekly_jackpot.h"
#include "tests/app/popups/result_popups_fixture.h"
#include "tests/server/api/api_fixture.h"
#include "tests/server/requests/requests_fixture.h"
#include "tests/support/stand_in_server.h"

namespace Quillamor::App::Testing {
namespace {

using quill::data::Decimal;
using Strings = std::vector<std::string>;
using Quillamor::Data::UIPopups::DataUIPopupWeeklyJacpot;

// The popup scene against the stand-in server, signed in with the seeded device player and its
// record in the store; the winner's prize is a gift of the server's.
class WeeklyJackpotPopup : public ResultPopupsTest {
protected:
    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    std::vector<std::shared_ptr<Quillamor::API::Testing::Outcome>> outcomes;
    Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler* player = nullptr;

    void SetUp() override {
        server.ClearFaults();
        sceneOptions.serverUrl = server.BaseUrl();
        ResultPopupsTest::SetUp();
        GameHttp::Of(*world).Use({.caFile = quill::test::StandInServer::CaFile()});
        world->CreateObject("Doubles")->AddComponent<Quillamor::API::Testing::SceneDoubles>();
        auto& m = Quillamor::Mgrs::APIMgr::instance()->_apiMethods;
        ASSERT_TRUE(Send<Quillamor::API::APIPostLogin>(m._apiPostLogin)) << log.Text();
        ASSERT_TRUE(Send<Quillamor::API::APIGetPlayerInfo>(m._apiGetPlayerInfo)) << log.Text();
        player = playerMgr->_playerInfoHandler.Get();
        ASSERT_TRUE(player != nullptr && player->_playerInfo != nullptr);
        server.ClearRequests();
        log.Clear();
    }

    template <class T>
    bool Send(const Quillamor::Mgrs::APIMgr::APIMethod::Slot& field) {
        auto outcome = outcomes.emplace_back(Quillamor::API::Testing::Record(false));
        T::PrepareAPI(T::Template(field), outcome->request);
        return StepUntil([&outcome] { return outcome->success + outcome->fail > 0; }) && outcome->success == 1;
    }

    template <class Done>
    bool StepUntil(Done done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) {
            GameHttp::Of(*world).client().WaitForActivity(std::chrono::milliseconds(5));
            Step();
        }
        return done();
    }

    std::shared_ptr<DataUIPopupWeeklyJacpot> Prize(const std::string& giftId, const std::string& rank, const std::string& amount) {
        auto record = std::make_shared<DataUIPopupWeeklyJacpot>();
        record->playerGiftId = giftId;
        record->rank = rank;
        record->amount = amount;
        record->_confirmDelegate = Closing("prize");
        return record;
    }

    size_t Redeems(const std::string& giftId) { return server.Requests("/tomcat/slot/api/player/gift/" + giftId + "/redeem/").size(); }
    size_t PlayerRecords() { return server.Requests("/tomcat/slot/api/player/").size(); }
};

// Without a gift id there is nothing to claim: the first close closes, and nothing is sent.
TEST_F(WeeklyJackpotPopup, WithoutAGiftIdTheFirstCloseClosesAndSendsNothing) {
    Open(Quillamor::Mgrs::PopUpUIType::WeeklyJackpotResult, {}, Prize("", "4", "120000"));
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupWeeklyJackpot>(), nullptr) << log.Text();
    EXPECT_EQ(ShownText("Window/Badge/Rank"), "4");
    EXPECT_EQ(ShownText("Window/Coins"), "120,000");
    ASSERT_TRUE(TapClose());
    EXPECT_EQ(closed, Strings{"prize"});
    Step(30);
    EXPECT_TRUE(server.Requests().empty());
}

// The first close redeems the prize once (closes while it runs do nothing), the popup closes on
// the server's answer and the player record is fetched, so the balance shows the prize.
TEST_F(WeeklyJackpotPopup, ARedeemThatSucceedsClosesOnceAndTheBalanceShowsThePrize) {
    const Decimal before = player->GetCoin();
    const std::string giftId = server.AwardWeeklyJackpot(player->_playerInfo->playerId, "1", "5000000");
    ASSERT_FALSE(giftId.empty());
    Open(Quillamor::Mgrs::PopUpUIType::WeeklyJackpotResult, {}, Prize(giftId, "1", "5000000"));
    auto* popup = ShownAs<Quillamor::UIs::UIPopupWeeklyJackpot>();
    ASSERT_NE(popup, nullptr) << log.Text();
    EXPECT_EQ(popup->badge.img_rank->sprite->name(), "rank_badge_1");
    EXPECT_FALSE(ShownActive("Window/Badge/Rank"));
    EXPECT_EQ(ShownText("Window/Coins"), "5,000,000");

    ASSERT_TRUE(TapClose());
    ASSERT_TRUE(TapClose()) << "a second close while the redeem runs (its reply comes in a later frame)";
    EXPECT_EQ(Shown(), popup);
    ASSERT_TRUE(StepUntil([this] { return !closed.empty(); })) << log.Text();
    EXPECT_EQ(closed, Strings{"prize"});
    EXPECT_EQ(Redeems(giftId), 1u);
    ASSERT_TRUE(StepUntil([&] { return player->GetCoin() != before; })) << log.Text();
    EXPECT_EQ(player->GetCoin(), Decimal::Add(before, 5000000).value());
    EXPECT_EQ(PlayerRecords(), 1u);
    Step(10);
    EXPECT_EQ(popups->GetCurPopupCount(), 0) << "no alert after a prize paid";
}

// A redeem the server refuses (the prize was paid already) is told to the player: the popup
// closes, then the error alert shows the server's reason. No record is fetched as if paid.
TEST_F(WeeklyJackpotPopup, ARedeemThatFailsShowsTheServersMessageOnceThePopupHasClosed) {
    const std::string giftId = server.AwardWeeklyJackpot(player->_playerInfo->playerId, "9", "700");
    Open(Quillamor::Mgrs::PopUpUIType::WeeklyJackpotResult, {}, Prize(giftId, "9", "700"));
    ASSERT_TRUE(TapClose());
    ASSERT_TRUE(StepUntil([this] { return !closed.empty(); })) << log.Text();
    ASSERT_TRUE(StepUntil([this] { return popups->GetCurPopupCount() == 0 && PlayerRecords() == 1; })) << log.Text();
    server.ClearRequests();
    closed.clear();

    Open(Quillamor::Mgrs::PopUpUIType::WeeklyJackpotResult, {}, Prize(giftId, "9", "700"));
    ASSERT_TRUE(TapClose());
    ASSERT_TRUE(StepUntil([this] { return ShownAs<Quillamor::UIs::UIPopupError>() != nullptr; })) << log.Text();
    EXPECT_EQ(closed, Strings{"prize"});
    EXPECT_EQ(ShownText("Window/Message"), "no gift \"" + giftId + "\" to redeem");
    EXPECT_EQ(Redeems(giftId), 1u) << "not retried";
    EXPECT_EQ(PlayerRecords(), 0u);
}

}  // namespace
}  // namespace Quillamor::App::Testing
