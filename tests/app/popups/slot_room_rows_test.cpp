#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/popups/content_template.h"
#include "lobby/popups/ui_popup_select_game_level.h"
#include "slot_room/popups/ui_popup_bonus_game.h"
#include "slot_room/popups/ui_popup_bonus_result.h"
#include "slot_room/popups/ui_popup_free_spin_result.h"
#include "slot_room/popups/ui_popup_theme_jackpot.h"
#include "slot_room/popups/ui_popup_top5_players.h"
#include "slot_room/popups/ui_popup_tournament_reward.h"
#include "slot_room/popups/ui_popup_weekly_jackpot.h"
#include "slot_room/popups/ui_popup_win_effect.h"
#include "tests/app/popups/popup_factory_fixture.h"

namespace Quillamor::App::Testing {
namespace {

using namespace Quillamor::Data::UIPopups;
using quill::data::Decimal;
using Strings = std::vector<std::string>;

// Which close callback a row's popup runs when its close button is tapped.
enum class Closes { Request, RecordsOwn };

struct RowCase {
    Quillamor::Mgrs::PopUpUIType type;
    const char* popupClass;
    bool inGame;
    Closes closes;
    // The caller's record, for the rows that need one; it closes with "record".
    std::function<std::shared_ptr<DataUIPopupMsg>()> callerRecord;
    // Seconds the popup stays after the tap (the tournament reward's coins fly first).
    float closesAfter = 0;
};

// Returns a maker instead of a record, because the table is built when the tests are registered;
// each run then gets a new record of its own.
template <class T>
std::function<std::shared_ptr<DataUIPopupMsg>()> CallerRecord() {
    return [] {
        auto record = std::make_shared<T>();
        record->_confirmDelegate = [] {};  // replaced by the test with one that notes "record"
        return record;
    };
}

class SlotRoomRows : public PopupFactoryTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SlotRoomRows, OpensItsClassUnderItsHolderAndATapOnCloseRunsItsCloseCallback) {
    const RowCase& row = GetParam();
    room->bonusGamePrefab = Quillamor::Mgrs::LoadContentTemplate(*world, "UIPopupBonusGame", "popups/UIPopupBonusGame.template.json");
    std::shared_ptr<DataUIPopupMsg> record = row.callerRecord ? row.callerRecord() : nullptr;
    if (record) record->_confirmDelegate = Closing("record");

    Open(row.type, Closing("request"), record);
    ASSERT_NE(Shown(), nullptr) << log.Text();
    EXPECT_EQ(Shown()->TypeName(), row.popupClass);
    EXPECT_TRUE(ShownUnder(row.inGame ? popups->_popupUIInGameHolder : popups->_popupUISystemHolder));
    EXPECT_EQ(popups->GetCurPopupCount(), 1);

    EXPECT_TRUE(TapClose());
    Step(static_cast<int>(row.closesAfter * 60));
    EXPECT_EQ(closed, Strings{row.closes == Closes::Request ? "request" : "record"});
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, SlotRoomRows,
    ::testing::Values(
        RowCase{Quillamor::Mgrs::PopUpUIType::SelectGameLevel, "UIPopupSelectGameLevel", false, Closes::Request},
        RowCase{Quillamor::Mgrs::PopUpUIType::WinEffect, "UIPopupWinEffect", true, Closes::Request},
        RowCase{Quillamor::Mgrs::PopUpUIType::PayTable, "UIPopupPayTable", false, Closes::Request},
        RowCase{Quillamor::Mgrs::PopUpUIType::FreeSpinPopUp, "UIPopupFreeSpin", true, Closes::Request},
        RowCase{Quillamor::Mgrs::PopUpUIType::Top5Players, "UIPopupTop5Players", false, Closes::Request},
        RowCase{Quillamor::Mgrs::PopUpUIType::ThemeJackpot, "UIPopupThemeJackpot", false, Closes::Request},
        RowCase{Quillamor::Mgrs::PopUpUIType::BonusTitle, "UIPopupBonusTitle", true, Closes::Request},
        RowCase{Quillamor::Mgrs::PopUpUIType::BonusReward, "UIPopupBonusResult", true, Closes::Request},
        RowCase{Quillamor::Mgrs::PopUpUIType::FreeSpinReward, "UIPopupFreeSpinResult", true, Closes::Request},
        RowCase{Quillamor::Mgrs::PopUpUIType::WeeklyJackpotResult, "UIPopupWeeklyJackpot", false, Closes::RecordsOwn,
                CallerRecord<DataUIPopupWeeklyJacpot>()},
        RowCase{Quillamor::Mgrs::PopUpUIType::TournamentReward, "UIPopupTournamentReward", true, Closes::RecordsOwn,
                CallerRecord<DataUIPopupTournamentReward>(), 4.1f}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.popupClass); });

using SlotRoomRow = PopupFactoryTest;

TEST_F(SlotRoomRow, WinEffectKeepsTheCallersAmountAndIndexButClosesWithTheRequestsCallback) {
    StoreSpinResult("500", "");
    auto record = std::make_shared<DataUIPopupWinEffect>();
    record->_payAmount = 12345;
    record->_winEffectIndex = 3;
    record->_confirmDelegate = Closing("record");

    Open(Quillamor::Mgrs::PopUpUIType::WinEffect, Closing("request"), record);
    auto* effect = ShownAs<Quillamor::UIs::UIPopupWinEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Data(), record);
    EXPECT_EQ(record->_payAmount, Decimal(12345));
    EXPECT_EQ(record->_winEffectIndex, 3);
    EXPECT_TRUE(TapClose());
    EXPECT_EQ(closed, Strings{"request"});

    record->_confirmDelegate = Closing("record");
    Open(Quillamor::Mgrs::PopUpUIType::WinEffect, {}, record);
    EXPECT_FALSE(record->_confirmDelegate);
    EXPECT_TRUE(TapClose());
    EXPECT_EQ(closed, Strings{"request"});
}

TEST_F(SlotRoomRow, WinEffectWithoutARecordShowsTheCurrentSpinsTotalWinAndLevel) {
    struct Case {
        const char* winEffect;
        int32_t index;
    };
    for (const Case& c : {Case{"2", 2}, Case{"big", 0}, Case{"", 0}}) {
        auto result = StoreSpinResult("1500", "250");
        result->extraPayAmount = "20";
        result->winEffect = c.winEffect;
        Open(Quillamor::Mgrs::PopUpUIType::WinEffect, {});
        auto* effect = ShownAs<Quillamor::UIs::UIPopupWinEffect>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Data()->_payAmount, Decimal(1770));
        EXPECT_EQ(effect->Data()->_winEffectIndex, c.index) << c.winEffect;
        EXPECT_TRUE(TapClose());
    }
}

TEST_F(SlotRoomRow, ThemeJackpotShowsTheCallersTheCurrentSpinsOrAnEmptyJackpot) {
    auto result = StoreSpinResult("0", "");
    result->themeJackpot.number = "2";
    result->themeJackpot.amount = "880000";
    auto callers = std::make_shared<Quillamor::API::CreateSlotBetReply::ThemeJackpot>();
    callers->number = "1";

    Open(Quillamor::Mgrs::PopUpUIType::ThemeJackpot, {});
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupThemeJackpot>(), nullptr);
    EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupThemeJackpot>()->Data()->_themeJackpot.get(), &result->themeJackpot);
    EXPECT_EQ(EffectsPlaying(), Strings{"win_large7secs"});
    EXPECT_TRUE(TapClose());

    Open(Quillamor::Mgrs::PopUpUIType::ThemeJackpot, {}, callers);
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupThemeJackpot>(), nullptr);
    EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupThemeJackpot>()->Data()->_themeJackpot, callers);
    EXPECT_TRUE(TapClose());

    Open(Quillamor::Mgrs::PopUpUIType::ThemeJackpot, {}, std::make_shared<DataUIPopupWinEffect>());
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupThemeJackpot>(), nullptr);
    EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupThemeJackpot>()->Data()->_themeJackpot, nullptr);
}

TEST_F(SlotRoomRow, ResultTotalsPlayTheWinSoundOnlyForAnAmountWon) {
    struct Case {
        const char* bonusTotal;
        int scatterTotal;
        Strings sounds;
    };
    for (const Case& c : {Case{"0", 0, {}}, Case{"not a number", -5, {}}, Case{"4200", 300, {"normal_slot_win"}}}) {
        StoreSpinResult("0", c.bonusTotal);
        room->accumulatedScatterAmount = c.scatterTotal;

        Open(Quillamor::Mgrs::PopUpUIType::BonusReward, Closing("bonus"));
        ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupBonusResult>(), nullptr);
        EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupBonusResult>()->Data()->_curTotalBonusReward,
                  Decimal::Parse(c.bonusTotal).value_or(Decimal{}));
        EXPECT_EQ(EffectsPlaying(), c.sounds) << c.bonusTotal;
        EXPECT_TRUE(TapClose());
        Step(120);  // the sound ends

        Open(Quillamor::Mgrs::PopUpUIType::FreeSpinReward, Closing("free spins"));
        ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupFreeSpinResult>(), nullptr);
        EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupFreeSpinResult>()->Data()->_curTotalFreeSpinReward, Decimal(c.scatterTotal));
        EXPECT_EQ(EffectsPlaying(), c.sounds) << c.scatterTotal;
        EXPECT_TRUE(TapClose());
        Step(120);
    }
    EXPECT_EQ(closed.size(), 6u);
}

TEST_F(SlotRoomRow, TheBonusTitlePlaysTheBonusSoundAfterEntering) {
    Open(Quillamor::Mgrs::PopUpUIType::BonusTitle, {});
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(EffectsPlaying(), Strings{"enter_bonus_game"});
}

TEST_F(SlotRoomRow, TheBonusGameTakesTheThemesTemplateAndTheSpinsBonus) {
    room->bonusGamePrefab = Quillamor::Mgrs::LoadContentTemplate(*world, "UIPopupBonusGame", "popups/UIPopupBonusGame.template.json");
    auto result = StoreSpinResult("100", "900");
    result->bonus->level.emplace_back().bingo = "1";

    Open(Quillamor::Mgrs::PopUpUIType::BonusMiniGame, Closing("bonus"));
    auto* game = ShownAs<Quillamor::UIs::UIPopupBonusGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Data()->_bonusData.get(), &*result->bonus);
    EXPECT_EQ(game->Data()->_totalWinAmount, Decimal(1000));
}

// A bonus of no level cannot be played: the game closes as it opens and the caller goes on.
TEST_F(SlotRoomRow, TheBonusGameOfNoLevelClosesAtOnceUnderTheInGameHolder) {
    room->bonusGamePrefab = Quillamor::Mgrs::LoadContentTemplate(*world, "UIPopupBonusGame", "popups/UIPopupBonusGame.template.json");
    StoreSpinResult("100", "900");
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::BonusMiniGame, Closing("bonus"), nullptr, 0, false, true);
    Step();
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupBonusGame>(), nullptr) << log.Text();
    EXPECT_TRUE(ShownUnder(popups->_popupUIInGameHolder));
    Step(2);
    EXPECT_EQ(closed, Strings{"bonus"});
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    EXPECT_TRUE(log.Contains("The bonus game has no level or no layout to play: it closes, the spin goes on")) << log.Text();
}

TEST_F(SlotRoomRow, WithoutTheThemesBonusTemplateTheCallerGoesOnAndNothingOpens) {
    Open(Quillamor::Mgrs::PopUpUIType::BonusMiniGame, Closing("bonus"));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(closed, Strings{"bonus"});
    EXPECT_TRUE(log.Contains("UI : The prefab is null and supposedly will not call here")) << log.Text();

    Open(Quillamor::Mgrs::PopUpUIType::BonusMiniGame, {});
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
}

TEST_F(SlotRoomRow, TheRoomChoiceAndTheTopFiveSeeTheStoresOwnRecords) {
    auto casinos = std::make_shared<Quillamor::API::AllCasinoNRoomReply::ResponseData>();
    casinos->casinos.resize(2);
    casinos->casinos[0].casinoId = "1";
    casinos->casinos[1].casinoId = "7";
    gameMgr->_allCasinoNRoomHandler->_casinoNRoomInfo = casinos;
    gameMgr->_allCasinoNRoomHandler->_selectedCasinoId = 7;
    auto ranking = std::make_shared<Quillamor::API::PlayerRankingReply::ResponseData>();
    ranking->top5Rank.resize(5);
    ranking->weekRankDate = "2024/05/06 - 2024/05/12";
    playerMgr->_playerRankingHandler->_playerRankingInfo = ranking;

    Open(Quillamor::Mgrs::PopUpUIType::SelectGameLevel, {});
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupSelectGameLevel>(), nullptr);
    EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupSelectGameLevel>()->Data()->_selectedCasinos.get(), &casinos->casinos[1]);
    EXPECT_TRUE(TapClose());

    gameMgr->_allCasinoNRoomHandler->_selectedCasinoId = 3;
    Open(Quillamor::Mgrs::PopUpUIType::SelectGameLevel, {});
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupSelectGameLevel>(), nullptr);
    EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupSelectGameLevel>()->Data()->_selectedCasinos, nullptr);
    EXPECT_TRUE(TapClose());

    Open(Quillamor::Mgrs::PopUpUIType::Top5Players, {});
    auto* top5 = ShownAs<Quillamor::UIs::UIPopupTop5Players>();
    ASSERT_NE(top5, nullptr);
    EXPECT_EQ(top5->Data()->_top5PlayerRanking.get(), &ranking->top5Rank);
    EXPECT_EQ(top5->Data()->_selfRanking.get(), &ranking->selfWeekRank);
    EXPECT_EQ(top5->Data()->_weekRankDate, "2024/05/06 - 2024/05/12");
}

}  // namespace
}  // namespace Quillamor::App::Testing
