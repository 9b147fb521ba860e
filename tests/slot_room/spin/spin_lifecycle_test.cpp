#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/slot_room/spin/spin_fixture.h"

namespace Quillamor::API::Testing {
namespace {

const Reels kLosing = {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "4", "5"}, {"6", "7", "8"}, {"1", "2", "3"}};
// Three fives on the top line only: a win below five times the bet.
const Reels kPlainWin = {{"5", "1", "2"}, {"5", "3", "4"}, {"5", "6", "1"}, {"2", "3", "4"}, {"6", "1", "2"}};
// Three fives on every line: a big win.
const Reels kBigWin = {{"5", "5", "5"}, {"5", "5", "5"}, {"5", "5", "5"}, {"1", "2", "3"}, {"4", "6", "1"}};

using Lifecycle = SpinTest;

// A spin with no win ends at once after the data sync; a plain win holds the machine 2.4 s, a
// big win 4.4 s with its win-effect popup. The reels start together and stop 0.5 s apart; the
// player record (and profile) is fetched after the last stop, and the machine is busy from the
// press to the end.
TEST_F(Lifecycle, LosingPlainAndBigWinsStopAndEndOnTime) {
    struct Case {
        const char* what;
        Reels reels;
        float held;  // seconds from the data sync's reply to the machine being free
        std::vector<std::string> popups;
    };
    const Case cases[] = {
        {"no win", kLosing, 0, {}},
        {"plain win", kPlainWin, 2.4f, {}},
        {"big win", kBigWin, 4.4f, {"WinEffect"}},
    };
    factory->closeAfter = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        factory->journal->clear();
        server.OrderSpinReels({c.reels});
        ASSERT_TRUE(Handler().BetAndSpin()) << log.Text();
        EXPECT_TRUE(SlotMachineMgr::IsMachineBusy());
        for (SlotMachine* reel : ReelList()) EXPECT_TRUE(reel->_isSpinning);
        ASSERT_TRUE(StepUntil([] { return !Handler().IsAwaitingResult(); })) << log.Text();
        std::vector<float> stops(ReelList().size(), -1);
        float lines = -1, freed = -1, t = 0;
        Mgr().onReelsStopped += [&] { lines = t; };
        for (int frame = 1; frame < 60 * 12 && freed < 0; ++frame) {
            Step();
            t = frame / 60.0f;
            for (size_t i = 0; i < stops.size(); ++i)
                if (stops[i] < 0 && ReelList()[i]->_isStopped) stops[i] = t;
            if (!SlotMachineMgr::IsMachineBusy()) freed = t;
        }
        Mgr().onReelsStopped.Clear();
        for (size_t i = 0; i < stops.size(); ++i) EXPECT_NEAR(stops[i], 0.5f * (i + 1), 0.05f) << "reel " << i;
        EXPECT_NEAR(lines, 3.0f, 0.05f);
        // The data sync waits 0.1 s, then for the player record over the network.
        EXPECT_GE(freed - lines, 0.1f + c.held);
        EXPECT_LT(freed - lines, 0.1f + c.held + 0.5f);
        EXPECT_EQ(Opened(), c.popups);
        ASSERT_TRUE(SettleIdle()) << log.Text();
        for (const auto& line : results->_curSlotGameInfo->reel) EXPECT_EQ(line.line.size(), 3u);
    }
    EXPECT_EQ(Bets().size(), 3u);
    EXPECT_EQ(server.Requests(Path("slot/api/player/profile/")).size(), 3u);
}

// Two scatters: the reel of the second sounds the near miss and every later reel spins in fever
// and stops 1.8 s after the one before; the win lines start 1.8 s after the last, and fever is off
// once the reels are at rest. Two scatters award nothing.
TEST_F(Lifecycle, ScatterPairPutsTheLaterReelsIntoFever) {
    struct Case {
        const char* what;
        Reels reels;
        std::vector<float> stops;
        std::vector<bool> fever;
        int nearMiss;  // the reel that sounds it, -1 none
        float lines;
    };
    const Case cases[] = {
        {"second scatter on reel 1",
         {{"s1", "1", "2"}, {"3", "s1", "4"}, {"5", "6", "1"}, {"2", "3", "4"}, {"6", "1", "2"}},
         {0.5f, 1.0f, 2.8f, 4.6f, 6.4f},
         {false, false, true, true, true},
         1,
         8.2f},
        {"second scatter on the last reel",
         {{"s1", "1", "2"}, {"3", "4", "5"}, {"5", "6", "1"}, {"2", "3", "4"}, {"6", "s1", "2"}},
         {0.5f, 1.0f, 1.5f, 2.0f, 3.8f},
         {false, false, false, false, true},
         -1,
         5.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.OrderSpinReels({c.reels});
        ASSERT_TRUE(Handler().BetAndSpin()) << log.Text();
        ASSERT_TRUE(StepUntil([] { return !Handler().IsAwaitingResult(); })) << log.Text();
        std::vector<bool> nearMiss;
        for (SlotMachine* reel : ReelList()) nearMiss.push_back(reel->IsGet2ndScatter);
        for (size_t i = 0; i < nearMiss.size(); ++i) EXPECT_EQ(nearMiss[i], static_cast<int>(i) == c.nearMiss) << "reel " << i;
        std::vector<float> stops(5, -1);
        std::vector<bool> fever(5, false);
        float lines = -1, t = 0;
        Mgr().onReelsStopped += [&] { lines = t; };
        for (int frame = 1; frame < 60 * 9; ++frame) {
            Step();
            t = frame / 60.0f;
            for (size_t i = 0; i < 5; ++i)
                if (stops[i] < 0 && ReelList()[i]->_isStopped) {
                    stops[i] = t;
                    fever[i] = ReelList()[i]->_isFeverMode;
                }
        }
        Mgr().onReelsStopped.Clear();
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(stops[i], c.stops[i], 0.05f) << "reel " << i;
        EXPECT_NEAR(lines, c.lines, 0.05f);
        EXPECT_EQ(fever, c.fever);
        ASSERT_TRUE(SettleIdle()) << log.Text();
        for (SlotMachine* reel : ReelList()) EXPECT_FALSE(reel->_isFeverMode);
        EXPECT_EQ(Scatter()._scattersLeft, 0);
        EXPECT_EQ(Scatter()._tmpScattersLeft, 2) << "noted, but no award";
        EXPECT_TRUE(Opened().empty());
    }
}

// Two presses in one frame: one debit, one bet, one spin; a second hand-over of the same result
// is not taken, and the machine is free once the spin is over.
TEST_F(Lifecycle, DoublePressSpinsOnce) {
    server.OrderSpinReels({kLosing});
    const quill::data::Decimal before = player->GetCoin();
    ASSERT_TRUE(Handler().BetAndSpin()) << log.Text();
    EXPECT_FALSE(Handler().BetAndSpin());
    EXPECT_EQ(player->GetCoin(), quill::data::Decimal::Subtract(before, 2500).value());
    ASSERT_TRUE(StepUntil([] { return !Handler().IsAwaitingResult(); })) << log.Text();
    auto reply = results->_curSlotGameInfo;
    Mgr()._slotMachineHandler->StopSpin(reply);
    EXPECT_TRUE(log.Contains("A spin result arrived that no bet awaits; it is not taken")) << log.Text();
    ASSERT_TRUE(SettleIdle()) << log.Text();
    RunFor(1);
    EXPECT_EQ(Bets().size(), 1u);
    EXPECT_EQ(Bets()[0].body, R"({"lineNum":"25","betAmount":"100","freeSpin":"false"})");
    EXPECT_EQ(log.Count("HandleBonus"), 1);
    EXPECT_TRUE(Handler().BetAndSpin()) << "free again";
    ASSERT_TRUE(SettleIdle()) << log.Text();
}

// A bet the player gives up on "Network Lost": the reels stop, the machine is free and the player
// record is fetched again, which puts the debited coins back.
TEST_F(Lifecycle, CancelledBetStopsTheReelsAndFreesTheMachine) {
    const quill::data::Decimal before = player->GetCoin();
    server.InjectFault({.kind = quill::test::FaultKind::Drop,
                        .path = Path("slot/api/" + Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->GetCurrentRoomID() +
                                     "/game/bet/"),
                        .times = 30});
    ASSERT_TRUE(Handler().BetAndSpin()) << log.Text();
    EXPECT_NE(player->GetCoin(), before);
    auto* alert = [this]() {
        StepUntil([&] { return dynamic_cast<Quillamor::UIs::UIPopupError*>(popups->CurrentPopup()) != nullptr; }, 60 * 120);
        return ShownAlert();
    }();
    ASSERT_NE(alert, nullptr) << log.Text();
    for (SlotMachine* reel : ReelList()) EXPECT_TRUE(reel->_isSpinning) << "spinning while the bet retries";
    server.ClearFaults();
    const size_t recordsBefore = PlayerRecordRequests();
    ASSERT_TRUE(TapButton(*alert, "Cancel"));
    ASSERT_TRUE(StepUntil([] { return !SlotMachineMgr::IsMachineBusy(); })) << log.Text();
    EXPECT_FALSE(Handler().IsAwaitingResult());
    ASSERT_TRUE(StepUntil([&] { return PlayerRecordRequests() > recordsBefore; })) << log.Text();
    ASSERT_TRUE(StepUntil([&] { return player->GetCoin() == before; })) << log.Text();
    RunFor(1);
    for (SlotMachine* reel : ReelList()) EXPECT_TRUE(reel->_isStopped);
    EXPECT_TRUE(log.Contains("The bet was given up")) << log.Text();
}

}  // namespace
}  // namespace Quillamor::API::Testing
