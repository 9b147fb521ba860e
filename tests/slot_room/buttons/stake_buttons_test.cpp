#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/slot_room/buttons/buttons_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using StakeButtons = ButtonsTest;

// Entering the room plays the most lines at the lowest bet; each button steps its list round from
// one end to the other, and max bet takes the last entry of both.
TEST_F(StakeButtons, StepRoundTheRoomsListsAndMaxBetTakesTheLastEntries) {
    UseRoomLists({"1", "10", "25", "50"}, {"100", "500", "1000"});
    EXPECT_EQ(Stake(), "50x100");
    struct Press {
        const char* button;
        const char* stake;
    };
    const Press presses[] = {
        {"Lines/IncreaseLines", "1x100"}, {"Lines/DecreaseLines", "50x100"}, {"Lines/DecreaseLines", "25x100"},
        {"Bet/DecreaseBet", "25x1000"},   {"Bet/IncreaseBet", "25x100"},     {"Bet/IncreaseBet", "25x500"},
        {"MaxBet", "50x1000"},            {"Bet/IncreaseBet", "50x100"},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.button);
        ASSERT_TRUE(TapButton(press.button)) << log.Text();
        EXPECT_EQ(Stake(), press.stake);
    }
    EXPECT_TRUE(log.Contains("Clicked IncreaseBet button")) << log.Text();
}

// A room whose record has no line counts or no bets has no stake: the stake buttons change
// nothing and say why, the spin button stays off, auto-spin does not start and no bet goes out.
TEST_F(StakeButtons, ARoomWithAnEmptyListCannotSpin) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> bets;
    };
    const Case cases[] = {{"no bets", {"1", "10"}, {}}, {"no line counts", {}, {"100"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        UseRoomLists(c.lines, c.bets);
        EXPECT_TRUE(log.Contains("The room has no lines or no bets to play; it cannot spin")) << log.Text();
        EXPECT_EQ(Stake(), "0x0");
        const std::pair<const char*, const char*> presses[] = {{"Lines/IncreaseLines", "Error with wrong room info"},
                                                               {"Bet/DecreaseBet", "Error will wrong room info"},
                                                               {"MaxBet", "Error with wrong room info"}};
        for (const auto& [button, logged] : presses) {
            log.Clear();
            ASSERT_TRUE(TapButton(button));
            EXPECT_EQ(Stake(), "0x0") << button;
            EXPECT_TRUE(log.Contains(logged)) << button << log.Text();
        }
        Step();
        EXPECT_FALSE(ButtonAt("SpinBtn").interactable);
        EXPECT_FALSE(TapButton("SpinBtn"));
        Mgr()._slotMachineHandler->AutoSpin(10);
        RunFor(1);
        EXPECT_FALSE(AutoSpin().IsAutoSpinOn());
        EXPECT_TRUE(Bets().empty());
        EXPECT_FALSE(SlotMachineMgr::IsMachineBusy());
    }
}

}  // namespace
}  // namespace Quillamor::API::Testing
