#include <gtest/gtest.h>

#include <cmath>

#include "features/inbox/ui_popup_mission_mission_prefab.h"

namespace {

using Quillamor::UIs::MissionBonusLine;
using Quillamor::UIs::MissionProgressOf;

struct BonusCase {
    const char* bonus;
    const char* vp;
    const char* line;
};

TEST(MissionTexts, TheBonusLineNamesTheCoinsInGroupsAndTheVipPointsAsWritten) {
    for (const BonusCase& c : {
             BonusCase{"5000", "20", "BONUS 5,000 | VP 20"},
             BonusCase{"0", "20", "VP 20"},
             BonusCase{"0", "0", ""},
             BonusCase{"5000", "0", "BONUS 5,000"},
             BonusCase{"1234567.5", "", "BONUS 1,234,568"},
             BonusCase{"12345678901234567890123", "1", "BONUS 12,345,678,901,234,567,890,123 | VP 1"},
             BonusCase{"-500", " 20 ", "VP  20 "},
             BonusCase{"lots", "some", ""},
             BonusCase{"", "", ""},
         }) {
        EXPECT_EQ(MissionBonusLine(c.bonus, c.vp), c.line) << c.bonus << " / " << c.vp;
    }
}

struct ProgressCase {
    const char* amount;
    const char* target;
    const char* text;
    float fill;
};

// The fill is always a number within 0..1: a target of 0, one that is no number, or progress
// beyond it never give an undefined or overflowing bar.
TEST(MissionTexts, TheProgressShowsAmountOverTargetAndFillsTheBarByTheirShare) {
    for (const ProgressCase& c : {
             ProgressCase{"350", "1000", "350/1000", 0.35f},
             ProgressCase{"0", "1000", "0/1000", 0.0f},
             ProgressCase{"1000", "1000", "1000/1000", 1.0f},
             ProgressCase{"1500", "1000", "1500/1000", 1.0f},
             ProgressCase{"0.5", "2", "0.5/2", 0.25f},
             ProgressCase{"12345678", "100000000", "1.2345678E+07/1E+08", 0.12345678f},
             ProgressCase{"5", "0", "5/0", 0.0f},
             ProgressCase{"0", "0", "0/0", 0.0f},
             ProgressCase{"5", "ten", "5/0", 0.0f},
             ProgressCase{"five", "10", "0/10", 0.0f},
             ProgressCase{"-5", "10", "-5/10", 0.0f},
             ProgressCase{"5", "-10", "5/-10", 0.0f},
             ProgressCase{"1e30", "1e-30", "1E+30/1E-30", 1.0f},
         }) {
        const auto progress = MissionProgressOf(c.amount, c.target);
        EXPECT_EQ(progress.text, c.text) << c.amount << " / " << c.target;
        EXPECT_TRUE(std::isfinite(progress.fill)) << c.amount << " / " << c.target;
        EXPECT_FLOAT_EQ(progress.fill, c.fill) << c.amount << " / " << c.target;
    }
}

}  // namespace
