#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/slot_room/buttons/buttons_fixture.h"

namespace Quillamor::API::Testing {
namespace {

class AutoSpinTest : public ButtonsTest {
protected:
    // The player holds the spin button until the auto-spin table opens, then taps a count.
    void ChooseAutoSpin(const std::string& count) {
        quill::ui::Button& spin = ButtonAt("SpinBtn");
        ASSERT_TRUE(quill::ui::Press(spin));
        ASSERT_TRUE(StepUntil([&] { return AutoSpinTable()->activeSelf(); }, 240));
        quill::ui::Release(spin);
        Step();  // the table's buttons take taps from their first frame
        ASSERT_TRUE(TapButton("AutoSpinTable/AutoSpin_" + count)) << log.Text();
        EXPECT_FALSE(AutoSpinTable()->activeSelf());
    }

    // What the spin button shows while auto-spin runs, one entry per change: "AutoSpinStop 9",
    // "SpinStop", ...
    struct Watch {
        std::vector<std::string> shown;
        std::vector<float> spinStarts;  // seconds since the watch began
        std::vector<float> spinEnds;
    };
    void Note(Watch& watch, float t, bool& wasSpinning) const {
        const SpinBtnState state = SpinButton()._curBtnState;
        std::string entry = state == SpinBtnState::AutoSpinStop ? "AutoSpinStop " + Remaining()
                            : state == SpinBtnState::SpinStop   ? "SpinStop"
                                                                : "other";
        if (watch.shown.empty() || watch.shown.back() != entry) watch.shown.push_back(entry);
        const bool spinning = AutoSpin().IsProcessingSpin();
        if (spinning && !wasSpinning) watch.spinStarts.push_back(t);
        if (!spinning && wasSpinning) watch.spinEnds.push_back(t);
        wasSpinning = spinning;
    }
    // Steps until auto-spin is off and the machine idle, noting the spin button.
    Watch WatchUntilOff(float seconds) {
        Watch watch;
        bool wasSpinning = false;
        for (int frame = 1; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            Note(watch, frame / 60.0f, wasSpinning);
            if (frame > 30 && !AutoSpin().IsAutoSpinOn() && !SlotMachineMgr::IsMachineBusy()) break;
        }
        return watch;
    }
};

// Ten auto spins: the counter counts down from 9 as each spin starts, the last spin shows the
// stop of a spin that cannot be stopped, each rest lasts 1.8 s, and after the last spin's rest
// auto-spin is off.
TEST_F(AutoSpinTest, TenSpinsCountDownAndEndAfterTheLastRest) {
    OrderLosingSpins(10);
    ChooseAutoSpin("10");
    const Watch watch = WatchUntilOff(120);
    EXPECT_FALSE(AutoSpin().IsAutoSpinOn());
    EXPECT_EQ(Bets().size(), 10u) << log.Text();
    std::vector<std::string> expected{"other"};  // the hold, until the first spin
    for (int left = 9; left >= 1; --left) expected.push_back("AutoSpinStop " + std::to_string(left));
    expected.push_back("SpinStop");
    expected.push_back("other");
    EXPECT_EQ(watch.shown, expected);
    ASSERT_EQ(watch.spinStarts.size(), 10u);
    for (size_t i = 1; i < watch.spinStarts.size(); ++i) EXPECT_NEAR(watch.spinStarts[i] - watch.spinEnds[i - 1], 1.8f, 0.05f) << i;
    EXPECT_TRUE(log.Contains("Set auto Spin Times: 10")) << log.Text();
}

// Without a limit auto-spin runs on, with an empty counter, until the player taps the spin button
// (in its auto-spin stop state); the spin under way finishes and no other starts.
TEST_F(AutoSpinTest, WithoutLimitItRunsUntilTheSpinButtonStopsIt) {
    OrderLosingSpins(4);
    ChooseAutoSpin("Unlimited");
    ASSERT_TRUE(StepUntil([&] { return Bets().size() == 3; }, 60 * 30)) << log.Text();
    EXPECT_EQ(SpinButton()._curBtnState, SpinBtnState::AutoSpinStop);
    EXPECT_EQ(Remaining(), "");
    EXPECT_EQ(AutoSpin()._autoSpinTimes, SlotMachineMgr_AutoSpinHandler::kWithoutLimit);
    ASSERT_TRUE(TapButton("SpinBtn")) << log.Text();
    EXPECT_TRUE(log.Contains("Try to stop auto spin")) << log.Text();
    EXPECT_FALSE(AutoSpin().IsAutoSpinOn());
    EXPECT_TRUE(AutoSpin().IsProcessingSpin());
    ASSERT_TRUE(SettleAll()) << log.Text();
    RunFor(3);
    EXPECT_EQ(Bets().size(), 3u);
}

// The rests stop auto-spin only once the cost is above the coins: coins that equal the cost after
// a spin play one more. Short of coins, the stake drops to what the coins afford (the lowest pair
// when they afford none) and, below 6,250 coins, the revival package opens.
TEST_F(AutoSpinTest, RunningShortOfCoinsStopsItAndOffersTheRevivalPackage) {
    UseRoomLists({"1", "10"}, {"100"});
    SetCoins("2000");
    OrderLosingSpins(3);
    ChooseAutoSpin("Unlimited");
    ASSERT_TRUE(SettleAll()) << log.Text();
    EXPECT_EQ(Bets().size(), 2u);
    EXPECT_EQ(player->GetCoin(), quill::data::Decimal());
    EXPECT_TRUE(log.Contains("Not enough coins, stop auto spin")) << log.Text();
    EXPECT_EQ(Stake(), "1x100");
    EXPECT_EQ(factory->Of(Type::RevivalPackage).size(), 1u) << ::testing::PrintToString(*factory->journal);
}

// Starting needs coins at or above the cost, the first spin 0.3 s later coins above it: with coins
// equal to the cost auto-spin starts, then stops before its first spin and lowers the stake (the
// lowering needs coins above the cost too); one coin more plays the spin.
TEST_F(AutoSpinTest, TheFirstSpinNeedsCoinsAboveTheCost) {
    struct Case {
        const char* coins;
        bool started;     // right after the tap: the count is set
        size_t bets;
        const char* stake;
    };
    const Case cases[] = {
        {"50000", true, 0, "50x500"},
        {"50001", true, 1, "50x1000"},
        {"49999", false, 0, "50x500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        StakeMaxBetWith(c.coins);
        if (HasFatalFailure()) return;
        ChooseAutoSpin("10");
        EXPECT_EQ(AutoSpin()._autoSpinTimes != 0, c.started);
        EXPECT_EQ(Stake(), c.started ? "50x1000" : c.stake);
        ASSERT_TRUE(SettleAll()) << log.Text();
        EXPECT_EQ(Bets().size(), c.bets);
        if (c.bets == 0) {
            EXPECT_EQ(Stake(), c.stake);
        }
    }
}

// Free spins won during auto-spin are played by it before the next rest, with the spin button in
// its free-spin look counting the free spins left, and do not use up the count.
TEST_F(AutoSpinTest, FreeSpinsWonOnTheWayDoNotUseUpTheCount) {
    const Reels threeScatters = {{"s1", "1", "2"}, {"3", "s1", "4"}, {"5", "6", "s1"}, {"2", "3", "4"}, {"6", "1", "2"}};
    server.OrderSpinReels({threeScatters});
    OrderLosingSpins(4);
    ChooseAutoSpin("25");
    int countInSeries = -2;
    bool freeSpinLook = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Scatter()._isFreeSpin) {
                freeSpinLook = freeSpinLook || SpinButton()._curBtnState == SpinBtnState::FreeSpinHold;
                countInSeries = AutoSpin()._autoSpinTimes;
            }
            return Bets().size() == 5;
        },
        60 * 90))
        << log.Text();
    EXPECT_TRUE(freeSpinLook);
    EXPECT_EQ(countInSeries, 24);
    EXPECT_EQ(AutoSpin()._autoSpinTimes, 23);
    std::vector<std::string> free;
    for (const auto& bet : Bets()) free.push_back(bet.body.find(R"("freeSpin":"true")") != std::string::npos ? "free" : "paid");
    EXPECT_EQ(free, (std::vector<std::string>{"paid", "free", "free", "free", "paid"}));
    EXPECT_EQ(factory->Of(Type::FreeSpinReward).size(), 1u);
    ASSERT_TRUE(TapButton("SpinBtn"));
    ASSERT_TRUE(SettleAll()) << log.Text();
}

}  // namespace
}  // namespace Quillamor::API::Testing
