#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slot_room/popups/data_ui_popup_win_effect.h"
#include "tests/slot_room/spin/spin_fixture.h"

namespace Quillamor::API::Testing {
namespace {

const Reels kLosing = {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "4", "5"}, {"6", "7", "8"}, {"1", "2", "3"}};
const Reels kPlainWin = {{"5", "1", "2"}, {"5", "3", "4"}, {"5", "6", "1"}, {"2", "3", "4"}, {"6", "1", "2"}};
// Three bonus symbols on the middle row: the pick game.
const Reels kBonus = {{"1", "b1", "2"}, {"3", "b1", "4"}, {"5", "b1", "6"}, {"1", "2", "3"}, {"4", "5", "6"}};
// Five nines on the middle line: the theme's third jackpot and a big win.
const Reels kJackpot = {{"1", "9", "2"}, {"3", "9", "4"}, {"5", "9", "6"}, {"1", "9", "2"}, {"3", "9", "4"}};
// Three scatters: three free spins.
const Reels kThreeScatters = {{"s1", "1", "2"}, {"3", "s1", "4"}, {"5", "6", "s1"}, {"2", "3", "4"}, {"6", "1", "2"}};

using Features = SpinTest;

quill::data::Decimal Sum(const std::vector<quill::data::Decimal>& amounts) {
    quill::data::Decimal total;
    for (const auto& amount : amounts) total = quill::data::Decimal::Add(total, amount).value();
    return total;
}

// The bonus game opens after its title, with no win shown before it and no player record fetched
// at the data sync; once it closes the record is fetched and the win (bonus reward included) is
// shown, then the spin ends.
TEST_F(Features, BonusGameThenItsWin) {
    server.OrderSpinReels({kBonus});
    ASSERT_TRUE(Handler().BetAndSpin()) << log.Text();
    ASSERT_TRUE(StepUntil([] { return !Handler().IsAwaitingResult(); })) << log.Text();
    EXPECT_TRUE(Mgr()._bonusHandler->_isBonus);
    EXPECT_TRUE(log.Contains("Has bonus : ")) << log.Text();
    const size_t recordsBefore = PlayerRecordRequests();
    ASSERT_TRUE(StepUntil([this] { return factory->Live(Type::BonusMiniGame) != nullptr; }, 60 * 10)) << log.Text();
    factory->Live(Type::BonusMiniGame)->closeAfter = -1;  // the player plays
    EXPECT_EQ(Opened(), (std::vector<std::string>{"BonusTitle", "BonusMiniGame"}));
    EXPECT_EQ(PlayerRecordRequests(), recordsBefore) << "no record before the game";
    EXPECT_FALSE(Mgr()._bonusHandler->_isBonus);
    RunFor(3);
    EXPECT_TRUE(SlotMachineMgr::IsMachineBusy()) << "the spin waits for the game";
    EXPECT_GT(results->GetCurTotalBonusReward(), quill::data::Decimal());
    factory->closeAfter = 0.5f;
    factory->Live(Type::BonusMiniGame)->closeAfter = 0;
    ASSERT_TRUE(SettleIdle(15)) << log.Text();
    EXPECT_EQ(PlayerRecordRequests(), recordsBefore + 1);
    const bool bigWin = results->_curSlotGameInfo->winEffect != "0";
    EXPECT_EQ(factory->Of(Type::WinEffect).size(), bigWin ? 1u : 0u);
}

// The bonus game's hand-off opens the result's win effect itself and marks it presented: the run
// that goes on after the game refreshes the bars but opens no second one, and the mark is spent.
TEST_F(Features, ABonusWinEffectShownByTheGameIsNotShownAgain) {
    server.ScriptNextBonus(R"({"bet": "100", "winEffect": "3",
        "level": [{"type": "coin", "totalItem": "0", "bingo": "1", "display": ["90000"]}]})");
    server.OrderSpinReels({kBonus});
    ASSERT_TRUE(Handler().BetAndSpin()) << log.Text();
    ASSERT_TRUE(StepUntil([this] { return factory->Live(Type::BonusMiniGame) != nullptr; }, 60 * 10)) << log.Text();
    EXPECT_EQ(results->_curSlotGameInfo->bonus->winEffect, "3");
    EXPECT_EQ(results->GetCurTotalBonusReward(), quill::data::Decimal(90000));
    bets->isShowedWinEffect = true;
    factory->closeAfter = 0.5f;
    factory->Live(Type::BonusMiniGame)->closeAfter = 0;
    ASSERT_TRUE(SettleIdle(15)) << log.Text();
    EXPECT_EQ(factory->Of(Type::WinEffect).size(), 0u);
    EXPECT_FALSE(bets->isShowedWinEffect);
}

// The theme jackpot opens at once with the jackpot symbols lit; the result's big win shows once,
// after the jackpot popup has closed and the record has been fetched.
TEST_F(Features, ThemeJackpotThenTheWinOnce) {
    server.OrderSpinReels({kJackpot});
    factory->closeAfter = 1.0f;
    ASSERT_TRUE(PlayUntilIdle()) << log.Text();
    EXPECT_EQ(results->_curSlotGameInfo->themeJackpot.number, "3");
    EXPECT_FALSE(results->_hasThemeJackpot);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"ThemeJackpot", "WinEffect"}));
    const auto journal = *factory->journal;
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[1], "close ThemeJackpot");
    int lit = 0;
    for (SlotMachine_Slot* slot : Mgr()._slotMachineHandler->GetSlotsByType(SlotMachine_Slot::SlotType::Normal))
        if (slot->slotID == "9") lit += slot->jackpotSymbolFx && slot->jackpotSymbolFx->activeSelf();
    EXPECT_EQ(lit, 5);
}

// Three scatters award three free spins: the announcement, the room's free-spin look, then each
// free spin sent as one ("freeSpin":"true", no debit) only once no popup shows. A free spin that
// brings three scatters again adds its spins and keeps the series total. The last spin of the
// series opens the reward with the total of every free spin's win, then the look goes off and the
// machine is free.
TEST_F(Features, FreeSpinSeriesWithARetriggerToTheReward) {
    for (const Reels* spin : {&kThreeScatters, &kPlainWin, &kThreeScatters, &kPlainWin, &kLosing, &kPlainWin, &kPlainWin})
        server.OrderSpinReels(*spin);
    factory->closeAfter = 1.0f;
    std::vector<quill::data::Decimal> freeWins;
    int popupsUnderSpin = 0;
    int taken = 0;
    bool awaiting = true;
    bool heldFreeSpin = false;
    ASSERT_TRUE(Handler().BetAndSpin()) << log.Text();
    const bool done = StepUntil(
        [&] {
            if (Handler().IsAwaitingResult() && popups->GetCurPopupCount() > 0) ++popupsUnderSpin;
            // Another popup opens while the first free spin waits: the spin waits for it to close.
            if (!heldFreeSpin && Scatter()._isFreeSpin && !Handler().IsProcessingSpin() && popups->GetCurPopupCount() == 0) {
                heldFreeSpin = true;
                factory->closeAfter = 3.0f;
                popups->CreateUIPopup(Type::PayTable, {}, nullptr, 0, false, true);
                factory->closeAfter = 1.0f;
            }
            if (awaiting && !Handler().IsAwaitingResult() && ++taken > 1) freeWins.push_back(results->GetCurTotalWinAmount());
            awaiting = Handler().IsAwaitingResult();
            return !SlotMachineMgr::IsMachineBusy() && !factory->Of(Type::FreeSpinReward).empty();
        },
        60 * 150);
    ASSERT_TRUE(done) << log.Text();
    const auto bets = Bets();
    ASSERT_EQ(bets.size(), 7u);
    EXPECT_NE(bets[0].body.find(R"("freeSpin":"false")"), std::string::npos);
    for (size_t i = 1; i < bets.size(); ++i) EXPECT_NE(bets[i].body.find(R"("freeSpin":"true")"), std::string::npos) << i;
    EXPECT_TRUE(heldFreeSpin);
    EXPECT_EQ(popupsUnderSpin, 0) << "no free spin starts under a popup";
    EXPECT_EQ(factory->Of(Type::PayTable).size(), 1u);
    EXPECT_EQ(Opened().front(), "FreeSpinPopUp");
    EXPECT_EQ(factory->Of(Type::FreeSpinPopUp).size(), 2u);
    ASSERT_EQ(freeWins.size(), 6u);
    ASSERT_EQ(factory->Of(Type::FreeSpinReward).size(), 1u);
    const auto reward = Journal("open FreeSpinReward");
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_EQ(reward[0], "open FreeSpinReward total " + Sum(freeWins).ToString());
    EXPECT_EQ(Mgr().AccumulatedScatterAmount(), Sum(freeWins));
    EXPECT_EQ(Scatter()._scattersLeft, 0);
    EXPECT_FALSE(Scatter()._isFreeSpin);
    EXPECT_FALSE(SlotMachineMgr::IsMachineBusy());
}

// The reward's win effect follows the free-spin total over the awarding bet once the reward
// closes: below twice nothing, then levels 1 to 3.
TEST_F(Features, FreeSpinRewardWinEffectLevels) {
    struct Case {
        int total;
        int level;  // 0: no win effect
    };
    const Case cases[] = {{150, 0}, {450, 1}, {500, 2}, {1000, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        factory->openings.clear();
        Mgr().currentScatterBetAmt = 100;
        Mgr()._accumulatedScatterAmt = c.total;
        Scatter()._isFreeSpin = true;
        Scatter()._scattersLeft = 0;
        factory->closeAfter = 0.5f;
        Handler().HandlingAfterStop();
        ASSERT_TRUE(SettleIdle(10)) << log.Text();
        const auto effects = factory->Of(Type::WinEffect);
        ASSERT_EQ(effects.size(), c.level > 0 ? 1u : 0u) << ::testing::PrintToString(*factory->journal) << log.Text();
        if (c.level == 0) continue;
        auto record = std::dynamic_pointer_cast<Quillamor::Data::UIPopups::DataUIPopupWinEffect>(effects[0].data);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->_winEffectIndex, c.level);
        EXPECT_EQ(record->_payAmount, quill::data::Decimal(c.total));
    }
}

// Level-up gifts of the spin open the level-up popup when the spin ends.
TEST_F(Features, LevelUpAtTheEnd) {
    bets->MaxBet();  // 25 lines of 5,000
    factory->closeAfter = 0.5f;
    bool levelled = false;
    for (int spin = 0; spin < 6 && !levelled; ++spin) {
        server.OrderSpinReels({kLosing});
        factory->journal->clear();
        ASSERT_TRUE(PlayUntilIdle()) << log.Text();
        levelled = !results->_curSlotGameInfo->levelUpGifts.empty();
        EXPECT_EQ(Opened(), levelled ? std::vector<std::string>{"LevelUp"} : std::vector<std::string>{});
    }
    EXPECT_TRUE(levelled);
}

}  // namespace
}  // namespace Quillamor::API::Testing
