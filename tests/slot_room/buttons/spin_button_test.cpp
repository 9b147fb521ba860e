#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/slot_room/buttons/buttons_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using SpinButtonTest = ButtonsTest;

// The spin button refuses only when the coins are below the cost: equal coins spin. A refused
// click lowers the stake to the highest pair the coins exceed (the most lines first) and, below
// the revival limit of 6,250, offers the revival package.
TEST_F(SpinButtonTest, AClickSpinsUnlessTheCoinsAreBelowTheCost) {
    struct Case {
        const char* coins;
        size_t bets;
        const char* stake;  // after the click
        bool revival;
    };
    const Case cases[] = {
        {"50000", 1, "50x1000", false},
        {"49999", 0, "50x500", false},
        {"30000", 0, "50x500", false},
        {"5000", 0, "25x100", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        StakeMaxBetWith(c.coins);
        if (HasFatalFailure()) return;
        factory->journal->clear();
        log.Clear();
        Step();
        EXPECT_EQ(SpinButton()._curBtnState, SpinBtnState::SpinStart);
        ASSERT_TRUE(TapButton("SpinBtn")) << log.Text();
        EXPECT_EQ(Stake(), c.stake);
        EXPECT_EQ(log.Contains("Not enough coins"), c.bets == 0) << log.Text();
        ASSERT_TRUE(SettleAll()) << log.Text();
        EXPECT_EQ(Bets().size(), c.bets);
        EXPECT_EQ(factory->Of(Type::RevivalPackage).size(), c.revival ? 1u : 0u) << ::testing::PrintToString(*factory->journal);
    }
}

// A short press spins. A press held 1 s shows the hold picture and its release does not spin; held
// past 3 s it opens the auto-spin table and the spin button takes no taps until the table's cancel
// button closes it.
TEST_F(SpinButtonTest, HeldPressesShowTheHoldPictureAndThenTheAutoSpinTable) {
    struct Case {
        float held;
        SpinBtnState state;  // while held
        const char* picture;
        bool table;
        size_t bets;
    };
    const Case cases[] = {
        {0.2f, SpinBtnState::SpinStart, "slot_spin", false, 1},
        {1.05f, SpinBtnState::SpinHold, "slot_spin_hold", false, 0},
        {2.9f, SpinBtnState::SpinHold, "slot_spin_hold", false, 0},
        {3.1f, SpinBtnState::SpinHold, "slot_spin_hold", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        OrderLosingSpins(1);
        server.ClearRequests();
        quill::ui::Button& spin = ButtonAt("SpinBtn");
        ASSERT_TRUE(quill::ui::Press(spin));
        RunFor(c.held);
        EXPECT_EQ(SpinButton()._curBtnState, c.state);
        EXPECT_EQ(SpinButton()._btnImg->sprite->name(), c.picture);
        EXPECT_EQ(AutoSpinTable()->activeSelf(), c.table);
        EXPECT_EQ(spin.interactable, !c.table);
        quill::ui::Release(spin);
        ASSERT_TRUE(SettleAll()) << log.Text();
        EXPECT_EQ(Bets().size(), c.bets);
        if (!c.table) continue;
        EXPECT_FALSE(quill::ui::Tap(spin));
        ASSERT_TRUE(TapButton("AutoSpinTable/Cancel"));
        EXPECT_FALSE(AutoSpinTable()->activeSelf());
        EXPECT_TRUE(spin.interactable);
        RunFor(1);
        EXPECT_FALSE(AutoSpin().IsAutoSpinOn());
        EXPECT_TRUE(Bets().empty());
    }
}

// While any popup shows, a click on the spin button starts nothing (the bar's layer keeps its
// input while popups show).
TEST_F(SpinButtonTest, AClickWhileAPopupShowsDoesNothing) {
    factory->closeAfter = -1;
    ASSERT_TRUE(TapButton("PayTable"));
    ASSERT_TRUE(StepUntil([&] { return factory->Live(Type::PayTable) != nullptr; }, 10));
    Step();
    ASSERT_TRUE(TapButton("SpinBtn")) << log.Text();
    RunFor(1);
    EXPECT_FALSE(SlotMachineMgr::IsMachineBusy());
    EXPECT_TRUE(Bets().empty());
}

}  // namespace
}  // namespace Quillamor::API::Testing
