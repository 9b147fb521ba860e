#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/game_http.h"
#include "server/api/i_api_base.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "tests/server/requests/requests_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using quill::data::Decimal;
using quill::test::Fault;
using quill::test::FaultKind;
using quill::test::RecordedRequest;
using Reels = std::vector<std::vector<std::string>>;
using SpinResult = std::shared_ptr<CreateSlotBetReply::ResponseData>;

// Two draws with no line, scatter, bonus or jackpot, told apart by their first reel.
const Reels kFirstReels = {{"1", "2", "3"}, {"4", "5", "6"}, {"1", "2", "3"}, {"4", "5", "6"}, {"1", "2", "3"}};
const Reels kSecondReels = {{"4", "5", "6"}, {"1", "2", "3"}, {"4", "5", "6"}, {"1", "2", "3"}, {"4", "5", "6"}};
constexpr const char* kBetPath = "slot/api/101/game/bet/";
constexpr const char* kBetBody = R"({"lineNum":"25","betAmount":"100","freeSpin":"false"})";
constexpr auto kTimeout = std::chrono::milliseconds(1500);
constexpr int kPastTheTimeoutMs = 3000;

Decimal Amount(const std::string& text) { return Decimal::Parse(text).value_or(Decimal()); }

Decimal Plus(const Decimal& a, const Decimal& b) { return Decimal::Add(a, b).value_or(Decimal::MaxValue()); }

// What a spin paid into the coins: its wins and the chips of the levels it reached.
Decimal PaidIn(const CreateSlotBetReply::ResponseData& spin) {
    Decimal paid = Plus(Amount(spin.payAmount), Amount(spin.extraPayAmount));
    for (const auto& gift : spin.levelUpGifts)
        for (const auto& asset : gift.assets)
            if (asset.typeCode == "CHIP") paid = Plus(paid, Amount(asset.amount));
    return paid;
}

// Spins as the spin button does (retry mode, no callbacks) against the stand-in server, with a
// time limit short enough for a held reply to pass it, and reads the player's coins back from
// the server.
class SpinIdempotencyTest : public RequestsTest {
protected:
    void SetUp() override {
        RequestsTest::SetUp();
        GameHttp::Of(world).Use({.totalTimeout = kTimeout, .caFile = quill::test::StandInServer::CaFile()});
        auto* info = AddTemplate<APIGetPlayerInfo>();
        info->_needUpdateUI = false;
        apiMgr->_apiMethods._apiGetPlayerInfo = info;
        LogIn();
        SelectRoom(0);
    }

    // The record the reels were handed for one spin in retry mode, or null. Once the spin is
    // sent the room's bet changes, which the spin's later attempts must not take up.
    SpinResult SpinWithRetry() {
        const size_t shown = doubles->stopped.size();
        auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
        request->_isFailNRetry = true;
        APIPostCreateSlotBet::PrepareAPI(APIPostCreateSlotBet::Template(apiMgr->_apiMethods._apiPostCreateSlotBetGame), request);
        doubles->betAmount = 200;
        const bool done = StepUntil([&] { return doubles->stopped.size() > shown && LiveClones() == 0; });
        doubles->betAmount = 100;
        EXPECT_TRUE(done) << log.Text();
        EXPECT_EQ(doubles->stopped.size(), shown + 1) << "the reels were handed more than one result";
        return done ? doubles->stopped.back() : nullptr;
    }

    Decimal ServerCoins() {
        EXPECT_EQ(Call<APIGetPlayerInfo>(apiMgr->_apiMethods._apiGetPlayerInfo).success, 1) << log.Text();
        return playerMgr->_playerInfoHandler->GetCoin();
    }

    // The keys the server received on the bet's attempts, one per request (empty: none).
    std::vector<std::string> KeysSent() {
        std::vector<std::string> keys;
        for (const RecordedRequest& r : server.Requests(Path(kBetPath))) {
            keys.push_back(r.Header(kIdempotencyKeyHeader).value_or(""));
            EXPECT_EQ(r.body, kBetBody) << "an attempt changed the bet";
        }
        return keys;
    }

    // Steps frames for about `ms`, so a request the server holds has had its turn.
    void StepFor(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) Step();
    }
};

struct LostReplyCase {
    const char* what;
    std::optional<Fault> fault;
    size_t attempts;  // requests the server receives for the spin
    size_t retries;   // of them, those the request framework sent again; the rest curl re-sent
};

// Whatever becomes of the reply of a decided spin, in retry mode the player is charged once and
// shown the result the server decided first: every attempt of the spin (the framework's retries
// and the HTTP library's own re-send on a fresh connection) carries one key, the next spin
// another, and the server answers a key it has seen with its first result.
TEST_F(SpinIdempotencyTest, ALostReplyIsChargedOnceAndShownAsFirstDecided) {
    const std::string path = Path(kBetPath);
    const LostReplyCase cases[] = {
        {"no fault", std::nullopt, 1, 0},
        {"reply held past the timeout", Fault{.kind = FaultKind::Delay, .path = path, .delayMs = kPastTheTimeoutMs, .afterRoute = true}, 2, 1},
        {"request held past the timeout, decided after the re-send",
         Fault{.kind = FaultKind::Delay, .path = path, .delayMs = kPastTheTimeoutMs}, 2, 1},
        {"empty body", Fault{.kind = FaultKind::Empty, .path = path}, 2, 1},
        {"\"success\": true as a boolean", Fault{.kind = FaultKind::BoolSuccess, .path = path}, 2, 1},
        // The kept-alive connection dies before any reply byte: curl sends the bet again on a
        // fresh connection by itself, with the same headers.
        {"connection dropped after the decision", Fault{.kind = FaultKind::Drop, .path = path, .afterRoute = true}, 2, 0},
        {"three replies lost in a row", Fault{.kind = FaultKind::Empty, .path = path, .times = 3}, 4, 3},
    };
    std::set<std::string> everyKey;
    for (const LostReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Decimal before = ServerCoins();
        server.ClearRequests();
        log.Clear();
        server.OrderSpinReels(kFirstReels);
        server.OrderSpinReels(kSecondReels);
        if (c.fault) server.InjectFault(*c.fault);

        const SpinResult shown = SpinWithRetry();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->reel.front().line, kFirstReels.front());
        EXPECT_EQ(gameMgr->_casinoRoomSlotBetHandler->_curSlotGameInfo, shown);
        const std::vector<std::string> keys = KeysSent();
        ASSERT_EQ(keys.size(), c.attempts);
        EXPECT_EQ(log.Count("Quillamor.API.APIPostCreateSlotBet Retry "), c.retries);
        EXPECT_EQ(keys.front().size(), 36u) << "not a UUID: " << keys.front();
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 1u) << "the attempts of one spin carried other keys";
        EXPECT_TRUE(everyKey.insert(keys.front()).second) << "an earlier spin had this key";

        if (c.fault && c.fault->kind == FaultKind::Delay) StepFor(c.fault->delayMs);  // the held attempt reaches the route
        const Decimal charged = *Decimal::Subtract(Plus(before, PaidIn(*shown)), ServerCoins());
        EXPECT_EQ(charged, Decimal(2500)) << "25 lines x 100 once; before " << before.ToString();

        server.ClearRequests();
        const SpinResult next = SpinWithRetry();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->reel.front().line, kSecondReels.front()) << "the lost spin was decided again";
        const std::vector<std::string> nextKeys = KeysSent();
        ASSERT_EQ(nextKeys.size(), 1u);
        EXPECT_TRUE(everyKey.insert(nextKeys.front()).second) << "the next spin reused a key";
    }
}

}  // namespace
}  // namespace Quillamor::API::Testing
