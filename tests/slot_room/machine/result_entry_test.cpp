#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/state/player_mgr.h"
#include "tests/slot_room/machine/reels_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

class ResultEntryTest : public ReelsTest {
protected:
    AnalyticsDouble analytics;

    void SetUp() override {
        ReelsTest::SetUp();
        GameAnalytics::Of(world).Use(&analytics);
        auto* players = world.CreateObject("PlayerMgr");
        auto* profile = players->AddComponent<PlayerMgr_PlayerProfileHandler>();
        profile->_playerProfile->playerId = "p-1001";
        players->AddComponent<PlayerMgr>()->_playerProfileHandler = profile;
        machine->Init();
    }
    void TearDown() override { GameAnalytics::Of(world).Use(nullptr); }

    static std::shared_ptr<Reply> WithLevels(const std::vector<std::string>& levels) {
        auto reply = std::make_shared<Reply>();
        for (const std::string& level : levels) reply->levelUpGifts.push_back({{}, level, "1", {}});
        return reply;
    }
};

// Every fifth level the reply's gifts reach goes to the analytics service with the level and the
// player; the highest gift's level counts, and a level that is not a number counts as 0.
TEST_F(ResultEntryTest, LevelUpEventEveryFifthLevel) {
    struct Case {
        const char* what;
        std::vector<std::string> levels;
        bool logged;
        int64_t level;
    };
    const Case cases[] = {
        {"level 10", {"10"}, true, 10},          {"level 11", {"11"}, false, 0},
        {"not a number", {"ten"}, true, 0},      {"no gifts", {}, false, 0},
        {"the highest of two", {"9", "10"}, true, 10}, {"the highest is 11", {"10", "11"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        analytics.events.clear();
        handler->StopSpin(WithLevels(c.levels));
        if (!c.logged) {
            EXPECT_TRUE(analytics.events.empty());
            continue;
        }
        ASSERT_EQ(analytics.events.size(), 1u);
        EXPECT_EQ(analytics.events[0].name, "level_up");
        const quill::sdk::AnalyticsParameters expected = {{"level", c.level}, {"user_id", std::string("p-1001")}};
        EXPECT_EQ(analytics.events[0].parameters, expected);
    }
}

// The piggy-bank savings of a reply fly with their amount; none, empty or "0" fly nothing, and an
// amount that is not a number flies as 0.
TEST_F(ResultEntryTest, PiggyBankSavingsFly) {
    struct Case {
        const char* what;
        std::optional<std::string> amount;
        std::optional<quill::data::Decimal> flown;
    };
    const Case cases[] = {
        {"no record", std::nullopt, std::nullopt},
        {"empty", std::string(), std::nullopt},
        {"zero", std::string("0"), std::nullopt},
        {"an amount", std::string("12.5"), quill::data::Decimal::Parse("12.5").value()},
        {"not a number", std::string("lots"), quill::data::Decimal()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flight->piggyBank.clear();
        auto reply = std::make_shared<Reply>();
        if (c.amount) reply->piggyBank = Quillamor::API::CreateSlotBetReply::PiggyBankData{*c.amount};
        handler->StopSpin(reply);
        if (c.flown) {
            EXPECT_EQ(flight->piggyBank, (std::vector<quill::data::Decimal>{*c.flown}));
        } else {
            EXPECT_TRUE(flight->piggyBank.empty());
        }
    }
}

// The reply goes on to the manual spin handler while it spins, else to the auto-spin handler
// while that one does; with neither running it goes nowhere, the reels stay as they are and the
// log says so.
TEST_F(ResultEntryTest, ReplyGoesToTheRunningSpinHandler) {
    ASSERT_GT(StepUntilLanded(), 0);
    auto reply = std::make_shared<Reply>(Uniform({"s1", "s2", "s3"}));
    reply->piggyBank = Quillamor::API::CreateSlotBetReply::PiggyBankData{"5"};

    auto* receiver = Frameworks::Provided<ISlotResultReceiver>();
    ASSERT_EQ(receiver, static_cast<ISlotResultReceiver*>(handler));
    receiver->StopSpin(reply);
    EXPECT_TRUE(manual->results.empty());
    EXPECT_TRUE(autoSpin->results.empty());
    EXPECT_TRUE(console.Contains("A spin result arrived while no spin runs")) << console.Text();
    EXPECT_EQ(flight->piggyBank.size(), 1u) << "the savings fly all the same";
    Step(30);
    for (int r = 0; r < kReels; ++r) {
        EXPECT_EQ(reels[r]->_curSlotContainer.size(), 3u);
        EXPECT_EQ(handler->GetSlotsByIndexs(r, 0)->slotType(), SlotMachine_Slot::SlotType::None);
    }

    autoSpin->_isProcessSpinning = true;
    receiver->StopSpin(reply);
    EXPECT_EQ(autoSpin->results.size(), 1u);
    manual->_isProcessSpinning = true;
    receiver->StopSpin(reply);
    EXPECT_EQ(manual->results, (std::vector<std::shared_ptr<Reply>>{reply}));
    EXPECT_EQ(autoSpin->results.size(), 1u);
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
