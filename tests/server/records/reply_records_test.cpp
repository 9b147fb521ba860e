#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "server/records/create_slot_bet_reply.h"
#include "server/records/record_reading.h"
#include "server/records/room_tournament_reply.h"

namespace Quillamor::API {
namespace {

using SlotResult = CreateSlotBetReply::ResponseData;
using Texts = std::vector<std::string>;

struct SpinReplyCase {
    const char* what;
    const char* reply;
    std::function<void(const SlotResult&)> check;
};

// How a spin reply maps onto its record: parts the reply leaves out stay absent (or keep their
// "-1" defaults), parts present with nothing in them are present, and numbers or booleans where
// text belongs are kept as their text.
TEST(SpinReplyRecord, ReadsWhatTheReplyHasAndNothingElse) {
    const SpinReplyCase cases[] = {
        {"no nested parts", R"({"success":"true","payAmount":"0"})",
         [](const SlotResult& r) {
             EXPECT_FALSE(r.bonus.has_value());
             EXPECT_FALSE(r.spinProgress.has_value());
             EXPECT_FALSE(r.piggyBank.has_value());
             EXPECT_EQ((Texts{r.themeJackpot.number, r.themeJackpot.amount, r.themeJackpot.icon_id}),
                       (Texts{"-1", "-1", "-1"}));
             EXPECT_TRUE(r.winPayLine.empty());
             EXPECT_TRUE(r.levelUpGifts.empty());
         }},
        {"nested parts present but empty", R"({"bonus":{},"spinProgress":{},"piggyBank":{},"themeJackpot":{}})",
         [](const SlotResult& r) {
             ASSERT_TRUE(r.bonus.has_value());
             EXPECT_TRUE(r.bonus->level.empty());
             ASSERT_TRUE(r.spinProgress.has_value());
             ASSERT_TRUE(r.piggyBank.has_value());
             EXPECT_EQ(r.piggyBank->amount, "");
             EXPECT_EQ(r.themeJackpot.number, "-1");
         }},
        {"numbers and booleans as text",
         R"({"freeSpin":3,"payAmount":1.50,"success":true,"themeJackpot":{"number":2,"amount":98765432109876543210},
             "reel":[{"line":[1,"w",3]}],"winPayLine":[{"line_id":7,"odds":5}],
             "bonus":{"totalReward":250,"level":[{"bingo":3,"display":[{"amount":10}]}]},
             "levelUpGifts":[{"levelNumber":12,"assets":[{"amount":1000,"typeCode":"CHIP"}],"unlockGameCasinoId":[2]}]})",
         [](const SlotResult& r) {
             EXPECT_EQ((Texts{r.freeSpin, r.payAmount, r.success}), (Texts{"3", "1.50", "true"}));
             EXPECT_EQ((Texts{r.themeJackpot.number, r.themeJackpot.amount, r.themeJackpot.icon_id}),
                       (Texts{"2", "98765432109876543210", "-1"}));
             ASSERT_EQ(r.reel.size(), 1u);
             EXPECT_EQ(r.reel[0].line, (Texts{"1", "w", "3"}));
             ASSERT_EQ(r.winPayLine.size(), 1u);
             EXPECT_EQ((Texts{r.winPayLine[0].line_id, r.winPayLine[0].odds}), (Texts{"7", "5"}));
             ASSERT_TRUE(r.bonus.has_value());
             ASSERT_EQ(r.bonus->level.size(), 1u);
             EXPECT_EQ(r.bonus->level[0].bingo, "3");
             EXPECT_EQ(r.bonus->level[0].display.at(0).amount, "10");
             ASSERT_EQ(r.levelUpGifts.size(), 1u);
             EXPECT_EQ(r.levelUpGifts[0].levelNumber, "12");
             EXPECT_EQ(r.levelUpGifts[0].assets.at(0).amount, "1000");
             EXPECT_EQ(r.levelUpGifts[0].unlockGameCasinoId, (Texts{"2"}));
         }},
    };
    for (const SpinReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = quill::data::ParseJson(c.reply);
        ASSERT_TRUE(parsed.ok());
        auto record = ReadReply<SlotResult>(*parsed);
        ASSERT_NE(record, nullptr);
        c.check(*record);
    }
}

// A member of the wrong kind makes the whole reply not fit: the request then fails its attempt.
TEST(SpinReplyRecord, AMemberOfTheWrongKindDoesNotFit) {
    for (const char* reply : {R"({"bonus":[]})", R"({"reel":{"line":[]}})", R"({"piggyBank":"12"})",
                              R"({"reel":[{"line":"1,2,3"}]})", R"([{"success":"true"}])"}) {
        SCOPED_TRACE(reply);
        auto parsed = quill::data::ParseJson(reply);
        ASSERT_TRUE(parsed.ok());
        EXPECT_EQ(ReadReply<SlotResult>(*parsed), nullptr);
    }
}

TEST(TournamentReplyRecord, RowsAndTotalsAreText) {
    auto parsed =
        quill::data::ParseJson(R"({"rankList":[{"rank":1,"self":true,"playerId":"7"},null],"totalPlayer":2})");
    ASSERT_TRUE(parsed.ok());
    auto record = ReadReply<RoomTournamentReply::ResponseData>(*parsed);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->rankList.size(), 2u);
    EXPECT_EQ((Texts{record->rankList[0].rank, record->rankList[0].self, record->rankList[0].playerId}),
              (Texts{"1", "true", "7"}));
    EXPECT_EQ(record->rankList[1].playerId, "");
    EXPECT_EQ(record->totalPlayer, "2");
}

}  // namespace
}  // namespace Quillamor::API
