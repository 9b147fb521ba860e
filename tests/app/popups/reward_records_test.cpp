#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "slot_room/popups/data_ui_popup_tournament_reward.h"
#include "slot_room/popups/data_ui_popup_weekly_jacpot.h"

namespace {

using Quillamor::Data::UIPopups::DataUIPopupTournamentReward;
using Quillamor::Data::UIPopups::DataUIPopupWeeklyJacpot;

struct RewardCase {
    const char* rank;
    int32_t ranking;
    const char* amount;
    const char* earned;  // the weekly jackpot's amount text
};

// The amount is read as a decimal: prizes beyond the 32-bit range show as themselves, and every
// 32-bit amount shows as it did.
TEST(RewardRecords, RankingAndEarnedAmountReadTheirTexts) {
    for (const RewardCase& c : {
             RewardCase{"1", 1, "2147483647", "2,147,483,647"},
             RewardCase{" 12 ", 12, "-2147483648", "-2,147,483,648"},
             RewardCase{"+3", 3, "3000000000", "3,000,000,000"},
             RewardCase{"first", 0, "1,000", "0"},
             RewardCase{"", 0, "", "0"},
             RewardCase{"2.5", 0, "12abc", "0"},
             RewardCase{"99999999999", 0, "0", "0"},
         }) {
        DataUIPopupWeeklyJacpot weekly;
        weekly.rank = c.rank;
        weekly.amount = c.amount;
        EXPECT_EQ(weekly.Ranking(), c.ranking) << c.rank;
        EXPECT_EQ(weekly.EarnedAmount(), c.earned) << c.amount;

        DataUIPopupTournamentReward tournament;
        tournament.rank = c.rank;
        tournament.amount = 4500;
        EXPECT_EQ(tournament.Ranking(), c.ranking) << c.rank;
        EXPECT_EQ(tournament.EarnedAmount(), quill::data::Decimal(4500));
    }
}

}  // namespace
