#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/debug/debug_mgr.h"
#include "platform/data/date_time.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "server/state/countdown_clocks.h"
#include "server/state/game_mgr_special_promotion_handler.h"
#include "server/state/player_mgr_player_gift_handler.h"
#include "server/state/player_mgr_player_ranking_handler.h"
#include "server/state/player_mgr_player_room_tournament_handler.h"
#include "server/state/player_mgr_player_used_asset_handler.h"

namespace Quillamor::Mgrs::Testing {
namespace {

using Status = GameMgr_SpecialPromotionHandler::SpecialPromotionStatus;
using Numbers = std::vector<int32_t>;

constexpr int64_t kSecond = 1000;
const char* const kServerNow = "2024-05-01 10:00:00";

int64_t Date(const char* text) { return *quill::data::ParseDate(text); }

// A scene with the log and one store handler, whose countdowns read clocks the test sets: the
// universal clock at 18:00:00 (eight hours ahead of the server) and a local clock two hours on.
class CountdownStoresTest : public ::testing::Test {
protected:
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    int64_t utc = Date("2024-05-01 18:00:00");
    int64_t local = utc + 2 * 3600 * kSecond;

    void SetUp() override {
        world.CreateObject("DebugMgr")->AddComponent<DebugMgr>();
        CountdownClocks::Of(world).Use([this] { return utc; }, [this] { return local; });
    }
    template <class Handler>
    Handler* AddHandler() {
        return world.CreateObject(std::string(Handler::kTypeName))->template AddComponent<Handler>();
    }
    // Frames with both clocks moved on by `seconds` before each.
    void Frames(int count, int64_t seconds = 0) {
        for (int i = 0; i < count; ++i) {
            utc += seconds * kSecond;
            local += seconds * kSecond;
            world.Step(1.0f / 60);
        }
    }
};

// What the buy button and the special-deal popup hear.
struct SaleObservers {
    std::vector<Status> statuses;
    std::vector<std::pair<std::string, bool>> texts;
    std::vector<std::pair<Numbers, bool>> numbers;

    void Register(GameMgr_SpecialPromotionHandler& sale) {
        sale.AddUpdateSPStatusCB([this](Status s) { statuses.push_back(s); });
        sale.AddCountDownCB([this](std::string text, bool running) { texts.emplace_back(std::move(text), running); });
        sale.AddCountDownCBWithIntArray([this](Numbers n, bool running) { numbers.emplace_back(std::move(n), running); });
    }
};

std::shared_ptr<Quillamor::API::SpecialPromotionReply::ResponseData> Sale(const char* id, const char* endDate,
                                                                          const char* sysDate = kServerNow) {
    auto reply = std::make_shared<Quillamor::API::SpecialPromotionReply::ResponseData>();
    reply->sysDate = sysDate;
    reply->special.id = id;
    reply->special.endDate = endDate;
    return reply;
}

// Five seconds of sale counted down on the device's clock; at the end the sale turns Normal
// once, the observers hear the end once, and nothing more comes until a new reply.
TEST_F(CountdownStoresTest, SpecialSaleCountsDownAndTurnsNormalOnce) {
    auto* sale = AddHandler<GameMgr_SpecialPromotionHandler>();
    SaleObservers seen;
    seen.Register(*sale);
    Frames(2);
    EXPECT_TRUE(seen.texts.empty()) << "nothing before data";
    EXPECT_EQ(sale->_spStatus, Status::None);

    sale->InitSpecialPromotionInfo(Sale("sale-1", "2024-05-01 10:00:05"));
    EXPECT_EQ(seen.statuses, (std::vector<Status>{Status::SpecialSale}));
    Frames(1);
    Frames(1, 1);
    ASSERT_EQ(seen.texts.size(), 2u);
    EXPECT_EQ(seen.texts[0], std::make_pair(std::string("00:00:05"), true));
    EXPECT_EQ(seen.texts[1], std::make_pair(std::string("00:00:04"), true));
    EXPECT_EQ(seen.numbers[1], std::make_pair(Numbers{0, 0, 0, 4}, true));

    seen = {};
    Frames(1, 4);  // 18:00:05
    Frames(30);
    EXPECT_EQ(seen.statuses, (std::vector<Status>{Status::Normal}));
    EXPECT_EQ(seen.texts, (std::vector<std::pair<std::string, bool>>{{"", false}}));
    EXPECT_EQ(seen.numbers, (std::vector<std::pair<Numbers, bool>>{{{}, false}}));
    EXPECT_EQ(sale->_spStatus, Status::Normal);

    sale->InitSpecialPromotionInfo(Sale("sale-2", "2024-05-01 11:00:00", "2024-05-01 10:00:00"));
    Frames(1);
    EXPECT_EQ(seen.statuses.back(), Status::SpecialSale) << "a new reply may start a sale again";
    EXPECT_EQ(seen.texts.back(), std::make_pair(std::string("01:00:00"), true));
}

// No sale: an empty id (even with a future end), an end already past, or an end that does not
// parse (logged). Normal at once, and no countdown.
TEST_F(CountdownStoresTest, SpecialSaleIsNormalWithoutARunningSale) {
    const struct {
        const char* what;
        const char* id;
        const char* end;
    } cases[] = {
        {"empty id", "", "2024-05-02 10:00:00"},
        {"end past", "sale-1", "2024-05-01 09:00:00"},
        {"end not a date", "sale-1", "soon"},
    };
    SaleObservers observers[std::size(cases)];  // outlive every handler made below
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SaleObservers& seen = observers[i];
        SCOPED_TRACE(c.what);
        auto* sale = AddHandler<GameMgr_SpecialPromotionHandler>();
        seen.Register(*sale);
        sale->InitSpecialPromotionInfo(Sale(c.id, c.end));
        Frames(3, 1);
        EXPECT_EQ(seen.statuses, (std::vector<Status>{Status::Normal}));
        EXPECT_TRUE(seen.texts.empty());
        EXPECT_TRUE(seen.numbers.empty());
    }
    EXPECT_TRUE(log.Contains("Special sale: the server's end \"soon\" is not a date")) << log.Text();
}

std::shared_ptr<Quillamor::API::PlayerRankingReply::ResponseData> Ranking(const char* endDate) {
    auto reply = std::make_shared<Quillamor::API::PlayerRankingReply::ResponseData>();
    reply->sysdate = kServerNow;
    reply->endDate = endDate;
    return reply;
}

// The ranking popup hears (empty, false) before the first reply, the countdown while the week
// runs, and (empty, false) every frame after its end.
TEST_F(CountdownStoresTest, RankingTellsItsCountdownEveryFrame) {
    auto* ranking = AddHandler<PlayerMgr_PlayerRankingHandler>();
    std::vector<std::pair<std::string, bool>> heard;
    ranking->AddCountDownCB([&](std::string text, bool running) { heard.emplace_back(std::move(text), running); });
    Frames(1);
    ranking->InitPlayerRankingInfo(Ranking("2024-05-02 13:04:05"));
    Frames(1);
    Frames(1, 27 * 3600 + 4 * 60 + 3);
    Frames(2, 1);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{
                         {"", false}, {"27:04:05", true}, {"00:00:02", true}, {"00:00:01", true}, {"", false}}));
    EXPECT_EQ(ranking->_countDownConfig._serverEndDTStr, "2024/05/02 13:04:05");
    EXPECT_EQ(ranking->_countDownConfig._curDTStr, "2024/05/01 18:00:00");
}

using TypesAndDates = std::vector<std::pair<const char*, const char*>>;

// A reply at the server's now with one entry per (type, date) in its list.
template <class Reply, auto list, auto type, auto date>
std::shared_ptr<Reply> ReplyOf(const TypesAndDates& entries) {
    auto reply = std::make_shared<Reply>();
    reply->sysdate = kServerNow;
    for (const auto& [typeText, dateText] : entries) {
        auto& entry = ((*reply).*list).emplace_back();
        entry.*type = typeText;
        entry.*date = dateText;
    }
    return reply;
}

std::shared_ptr<Quillamor::API::PlayerGiftReply::ResponseData> Gifts(const TypesAndDates& typesAndStarts) {
    using namespace Quillamor::API::PlayerGiftReply;
    return ReplyOf<ResponseData, &ResponseData::playerGifts, &PlayerGift::giftTypeCode, &PlayerGift::startDate>(typesAndStarts);
}

// The timer-gift button hears the gift and the wait until it can be claimed; a list without a
// timer gift gives (nothing, 0, false) every frame.
TEST_F(CountdownStoresTest, TimerGiftTellsTheWaitUntilItCanBeClaimed) {
    auto* gifts = AddHandler<PlayerMgr_PlayerGiftHandler>();
    struct Heard {
        const PlayerMgr_PlayerGiftHandler::PlayerGift* gift;
        int64_t left;
        bool running;
    };
    std::vector<Heard> heard;
    gifts->AddTimerGiftUpdateCB([&](const PlayerMgr_PlayerGiftHandler::PlayerGift* g, int64_t left, bool running) {
        heard.push_back({g, left, running});
    });
    Frames(1);
    EXPECT_TRUE(heard.empty()) << "nothing before the first reply";

    gifts->InitPlayerGift(Gifts({{"DAILY", "2024-05-01 09:00:00"}, {"TIMER", "2024-05-01 10:01:30"}}));
    EXPECT_EQ(gifts->_curTimerGiftStartDT, utc + 90 * kSecond);
    Frames(1);
    Frames(1, 90);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].gift, &gifts->_playerGift->playerGifts[1]);
    EXPECT_EQ(heard[0].left, 90 * kSecond);
    EXPECT_TRUE(heard[0].running);
    EXPECT_EQ(heard[1].left, 0);
    EXPECT_FALSE(heard[1].running);

    heard.clear();
    gifts->InitPlayerGift(Gifts({{"DAILY", "2024-05-01 09:00:00"}}));
    Frames(2);
    ASSERT_EQ(heard.size(), 2u);
    for (const Heard& h : heard) EXPECT_TRUE(h.gift == nullptr && h.left == 0 && !h.running);
}

std::shared_ptr<Quillamor::API::PlayerUsedAssetReply::ResponseData> Boosters(const TypesAndDates& typesAndEnds) {
    using namespace Quillamor::API::PlayerUsedAssetReply;
    return ReplyOf<ResponseData, &ResponseData::usedAsset, &UsedAsset::assetTypeCode, &UsedAsset::endDate>(typesAndEnds);
}

// Each booster's update delegate hears what is left while it runs; its end delegate fires once
// when it is over (at once for an end before the server's now or a date that does not parse).
TEST_F(CountdownStoresTest, BoosterEndDelegateFiresOnce) {
    auto* boosters = AddHandler<PlayerMgr_PlayerUsedAssetHandler>();
    int inits = 0;
    boosters->AddInitPlayerUsedAssetCB([&] { ++inits; });
    EXPECT_EQ(inits, 1) << "called at once";
    boosters->InitPlayerUsedAsset(
        Boosters({{"DOUBLE_EXP", "2024-05-01 10:00:02"}, {"LUCKY", "2024-05-01 09:59:00"}, {"BIG_WIN", "not a date"}}));
    EXPECT_EQ(inits, 2);
    EXPECT_TRUE(log.Contains("Booster BIG_WIN")) << log.Text();
    std::vector<double> updates;
    std::vector<std::string> ended;
    for (auto& entry : boosters->_usedAssetInfo->usedAsset) {
        entry.onUpdateDelegate += quill::engine::Callback<double>([&](double ms) { updates.push_back(ms); });
        entry.onEndDelegate += quill::engine::Callback<>([&, type = entry.assetTypeCode] { ended.push_back(type); });
    }
    Frames(1);
    Frames(1, 1);
    EXPECT_EQ(updates, (std::vector<double>{2000, 1000}));
    EXPECT_EQ(ended, (std::vector<std::string>{"LUCKY", "BIG_WIN"}));
    EXPECT_TRUE(boosters->HasActiveUsedAsset("DOUBLE_EXP"));
    Frames(1, 1);
    Frames(20, 1);
    EXPECT_EQ(updates.size(), 2u);
    EXPECT_EQ(ended, (std::vector<std::string>{"LUCKY", "BIG_WIN", "DOUBLE_EXP"}));
    EXPECT_FALSE(boosters->HasActiveUsedAsset("DOUBLE_EXP"));
}

// Two entries of one type: the first decides, running or not; no entry of the type is false.
TEST_F(CountdownStoresTest, BoosterQuestionsLookAtTheFirstEntryOfTheType) {
    auto* boosters = AddHandler<PlayerMgr_PlayerUsedAssetHandler>();
    boosters->InitPlayerUsedAsset(Boosters({{"LUCKY", "2024-05-01 09:00:00"}, {"LUCKY", "2024-05-01 11:00:00"}}));
    EXPECT_FALSE(boosters->HasActiveUsedAsset("LUCKY"));
    EXPECT_EQ(boosters->GetActiveUsedAsset("LUCKY"), &boosters->_usedAssetInfo->usedAsset[0]);
    EXPECT_FALSE(boosters->HasActiveUsedAsset("DOUBLE_EXP"));
    EXPECT_EQ(boosters->GetActiveUsedAsset("DOUBLE_EXP"), nullptr);
    boosters->InitPlayerUsedAsset(Boosters({{"LUCKY", "2024-05-01 11:00:00"}, {"LUCKY", "2024-05-01 09:00:00"}}));
    EXPECT_TRUE(boosters->HasActiveUsedAsset("LUCKY"));
}

// One in-room ranking panel: what it hears of the tournament and its reward.
class RankingPanelDouble final : public quill::engine::Component {
    QUILL_COMPONENT(RankingPanelDouble)
public:
    int progressCalls = 0;
    std::shared_ptr<Quillamor::Data::DataNode> lastProgress;
    std::vector<std::pair<int32_t, std::string>> rewards;
    void OnProgress(std::shared_ptr<Quillamor::Data::DataNode> data) {
        ++progressCalls;
        lastProgress = std::move(data);
    }
    void OnReward(int32_t rank, quill::data::Decimal amount) { rewards.emplace_back(rank, amount.ToString()); }
    void Register(PlayerMgr_PlayerRoomTournamentHandler& t) { t.AddUpdateProgresCB(Progress(), Reward()); }
    void Unregister(PlayerMgr_PlayerRoomTournamentHandler& t) { t.RemoveUpdateProgressCB(Progress(), Reward()); }

private:
    PlayerMgr_PlayerRoomTournamentHandler::ProgressObserver Progress() {
        return PlayerMgr_PlayerRoomTournamentHandler::ProgressObserver::Method(this, &RankingPanelDouble::OnProgress);
    }
    PlayerMgr_PlayerRoomTournamentHandler::CBTournamentReward Reward() {
        return PlayerMgr_PlayerRoomTournamentHandler::CBTournamentReward::Method(this, &RankingPanelDouble::OnReward);
    }
};

// A second panel replaces the first; the first going away afterwards leaves the second's
// observers in place; the second going away clears them.
TEST_F(CountdownStoresTest, TournamentObserverRemovalKeepsANewerPanel) {
    auto* tournament = AddHandler<PlayerMgr_PlayerRoomTournamentHandler>();
    tournament->SetIsEnterRoom(true);
    auto* older = AddHandler<RankingPanelDouble>();
    auto* newer = AddHandler<RankingPanelDouble>();
    older->Register(*tournament);
    EXPECT_EQ(older->progressCalls, 1) << "called at once";
    EXPECT_EQ(older->lastProgress, nullptr);
    newer->Register(*tournament);
    older->Unregister(*tournament);

    auto reply = std::make_shared<Quillamor::API::RoomTournamentReply::ResponseData>();
    reply->sysdate = kServerNow;
    tournament->InitRoomTournamentInfo(reply);
    tournament->getTournamentReward(2, quill::data::Decimal(1500));
    EXPECT_EQ(older->progressCalls, 1);
    EXPECT_TRUE(older->rewards.empty());
    EXPECT_EQ(newer->progressCalls, 2);
    EXPECT_EQ(newer->lastProgress, reply);
    EXPECT_EQ(newer->rewards, (std::vector<std::pair<int32_t, std::string>>{{2, "1500"}}));

    newer->Unregister(*tournament);
    tournament->InitRoomTournamentInfo(reply);
    tournament->getTournamentReward(1, quill::data::Decimal(10));
    EXPECT_EQ(newer->progressCalls, 2);
    EXPECT_EQ(newer->rewards.size(), 1u);
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
