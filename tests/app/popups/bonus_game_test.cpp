#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/popups/content_template.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/tap.h"
#include "platform/ui/text.h"
#include "slot_room/popups/bonus_game_reveal.h"
#include "slot_room/popups/ui_popup_bonus_game.h"
#include "slot_room/popups/ui_popup_bonus_game_timer_handler.h"
#include "slot_room/popups/ui_popup_bonus_result.h"
#include "slot_room/popups/ui_popup_win_effect.h"
#include "tests/app/popups/result_popups_fixture.h"
#include "tests/support/screenshot.h"

namespace Quillamor::App::Testing {
namespace {

using quill::data::Decimal;
using Quillamor::Mgrs::SFXClipType;
using Quillamor::UIs::UIPopupBonusGame;
using Strings = std::vector<std::string>;
namespace SlotBet = Quillamor::API::CreateSlotBetReply;

// ---------------------------------------------------------------- the reveal table

struct RevealCase {
    const char* type;
    const char* amount;
    int64_t total;
    int64_t totalAfter;
    bool applied;
    const char* text;
    SFXClipType sound;
    const char* error;
};

class BonusReveals : public ::testing::TestWithParam<RevealCase> {};

TEST_P(BonusReveals, FollowTheTable) {
    const RevealCase& c = GetParam();
    const auto reveal = Quillamor::UIs::RevealPick(c.type, c.amount, Decimal(c.total), Decimal(100));
    ASSERT_TRUE(reveal.has_value());
    EXPECT_EQ(reveal->total, Decimal(c.totalAfter));
    EXPECT_EQ(reveal->totalApplied, c.applied);
    EXPECT_EQ(reveal->buttonText, c.text);
    EXPECT_EQ(reveal->sound, c.sound);
    EXPECT_EQ(reveal->error, c.error);
}

constexpr auto kWin = SFXClipType::BonusGameWinClip;
constexpr auto kLose = SFXClipType::BonusGameLoseClip;

INSTANTIATE_TEST_SUITE_P(
    AsATable, BonusReveals,
    ::testing::Values(RevealCase{"betmulti", "5", 0, 500, true, "X5", kWin, ""},
                      RevealCase{"betmulti", "2", 500, 1000, true, "X2", kWin, ""},
                      RevealCase{"BetMulti", "0", 700, 0, true, "X0", kWin, ""},
                      RevealCase{"betmulti", "-1", 700, 700, false, "Boom", kLose, ""},
                      RevealCase{"coin", "1500", 200, 1700, true, "1,500", kWin, ""},
                      RevealCase{"coin", "-1", 200, 200, false, "Boom", kLose, ""},
                      RevealCase{"coin", "0", 200, 200, false, "Boom", kLose, ""},
                      RevealCase{"coin", "lots", 200, 200, false, "Boom", kLose, ""},
                      RevealCase{"coinmulti", "3", 200, 600, true, "X3", kWin, ""},
                      RevealCase{"coinmulti", "3", 0, 0, true, "X3", kWin, "Coin Factor is invalid : 3"},
                      RevealCase{"coinmulti", "0", 200, 200, false, "Boom", kLose, ""}));

TEST(BonusReveal, AnotherTypeRevealsNothingAndTheTotalGoesPastFloatPrecision) {
    EXPECT_FALSE(Quillamor::UIs::RevealPick("CHIP", "5", Decimal(0), Decimal(100)).has_value());
    EXPECT_FALSE(Quillamor::UIs::IsRevealType("CHIP"));
    const auto reveal = Quillamor::UIs::RevealPick("coin", "1", Decimal(16777216), Decimal(100));
    EXPECT_EQ(reveal->total.ToStringN(0), "16,777,217");
}

TEST(BonusClock, ShakesHarderTowardZero) {
    using Timer = Quillamor::UIs::UIPopupBonusGame_TimerHandler;
    EXPECT_EQ((std::vector<int>{Timer::VibratoAt(3), Timer::VibratoAt(2), Timer::VibratoAt(1), Timer::VibratoAt(0)}),
              (std::vector<int>{200, 300, 400, 500}));
}

// ---------------------------------------------------------------- the game, frame-stepped

struct LevelScript {
    std::string type;
    std::string totalItem;
    std::string bingo;
    Strings amounts;
};

class BonusGameTest : public ResultPopupsTest {
protected:
    quill::engine::Ref<UIPopupBonusGame> game;

    void Script(const std::vector<LevelScript>& levels, const std::string& winEffect = "", const std::string& total = "1000") {
        auto result = StoreSpinResult("0", total);
        result->betAmount = "100";
        result->bonus->winEffect = winEffect;
        for (const LevelScript& script : levels) {
            SlotBet::Level& level = result->bonus->level.emplace_back();
            level.type = script.type;
            level.totalItem = script.totalItem;
            level.bingo = script.bingo;
            for (const std::string& amount : script.amounts) level.display.emplace_back().amount = amount;
        }
    }

    void OpenGame() {
        room->bonusGamePrefab =
            Quillamor::Mgrs::LoadContentTemplate(*world, "UIPopupBonusGame", "popups/UIPopupBonusGame.template.json");
        Open(Quillamor::Mgrs::PopUpUIType::BonusMiniGame, Closing("bonus"));
        game = ShownAs<UIPopupBonusGame>();
        ASSERT_TRUE(game) << log.Text();
    }

    quill::engine::GameObject* Box(const char* layout, int index) const {
        return game->gameObject()->Find(std::string("Window/") + layout + "/Box" + std::to_string(index));
    }
    bool TapBox(const char* layout, int index) const {
        auto* box = Box(layout, index);
        return box != nullptr && quill::ui::Tap(*box->GetComponent<quill::ui::Button>());
    }
    std::string BoxText(const char* layout, int index) const { return Box(layout, index)->Find("Reveal")->GetComponent<quill::ui::Text>()->text; }
    std::string GameText(const char* path) const { return game->gameObject()->Find(path)->GetComponent<quill::ui::Text>()->text; }
    size_t LogCount(const std::string& line) const {
        size_t count = 0;
        const std::string text = log.Text();
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
        return count;
    }
};

// Two taps on a bet-factor level from no total: 5 × bet, then × 2; the level's end opens the
// result 2 s later, and its close ends the game with the caller's callback, once.
TEST_F(BonusGameTest, TapsRevealTheEntriesInOrderAndTheResultHandsOff) {
    Script({{"betmulti", "0", "2", {"5", "2"}}});
    OpenGame();
    EXPECT_EQ(GameText("Window/Picks/Count"), "2");
    RunFor(1.1f);
    EXPECT_FALSE(game->gameObject()->Find("Window/LevelTitle")->activeSelf());
    ASSERT_TRUE(TapBox("SixBoxes", 4));
    EXPECT_EQ(BoxText("SixBoxes", 4), "X5");
    EXPECT_EQ(GameText("Window/Total"), "500");
    EXPECT_EQ(GameText("Window/Picks/Count"), "1");
    EXPECT_FALSE(TapBox("SixBoxes", 4)) << "a picked box takes no second tap";
    ASSERT_TRUE(TapBox("SixBoxes", 0));
    EXPECT_EQ(BoxText("SixBoxes", 0), "X2");
    EXPECT_EQ(GameText("Window/Total"), "1,000");
    EXPECT_TRUE(log.Contains("bonus end")) << log.Text();
    EXPECT_FALSE(game->canPick);
    EXPECT_FALSE(Box("SixBoxes", 1)->GetComponent<quill::ui::Button>()->interactable);
    EXPECT_FLOAT_EQ(Box("SixBoxes", 1)->transform().localScale.x, 0.8f);

    RunFor(2.1f);
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupBonusResult>(), nullptr) << log.Text();
    RunFor(4.6f);
    EXPECT_EQ(closed, Strings{"bonus"});
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    EXPECT_FALSE(game);
}

// Picks past the entries reveal nothing and still count; losing coins show "Boom".
TEST_F(BonusGameTest, PicksBeyondTheEntriesCountAndLosingCoinsBoom) {
    Script({{"coin", "0", "3", {"-1", "0"}}});
    OpenGame();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapBox("SixBoxes", i));
    EXPECT_EQ(BoxText("SixBoxes", 0), "Boom");
    EXPECT_EQ(BoxText("SixBoxes", 1), "Boom");
    EXPECT_EQ(BoxText("SixBoxes", 2), "");
    EXPECT_EQ(GameText("Window/Total"), "0");
    EXPECT_TRUE(log.Contains("bonus end"));
}

// The clock shows the danger face at 3; when it runs out in level 1 of 3 the game picks every
// 1.5 s through all three levels and then opens the result.
TEST_F(BonusGameTest, TheClockRunsOutInLevelOneAndTheAutoPickPlaysEveryLevel) {
    Script({{"coin", "0", "2", {"10", "20"}}, {"coin", "1", "2", {"30", "40"}}, {"coinmulti", "0", "1", {"2"}}});
    OpenGame();
    auto* clock = game->gameObject()->Find("Window/Clock")->GetComponent<quill::ui::Image>();
    RunFor(11.9f);
    EXPECT_EQ(clock->sprite->name(), "bonus_clock_normal");
    RunFor(0.3f);
    EXPECT_EQ(GameText("Window/Clock/Seconds"), "3");
    EXPECT_EQ(clock->sprite->name(), "bonus_clock_danger");
    RunFor(3);
    EXPECT_EQ(GameText("Window/Clock/Seconds"), "0");
    RunFor(5 * 1.5f + 2.5f);
    EXPECT_EQ(LogCount("Bonus Game [次數: "), 5u) << log.Text();
    EXPECT_EQ(GameText("Window/Total"), "200");
    EXPECT_TRUE(log.Contains("bonus end"));
    RunFor(2);
    EXPECT_NE(ShownAs<Quillamor::UIs::UIPopupBonusResult>(), nullptr);
}

// Run out between two levels: the auto-pick waits for the next level instead of ending.
TEST_F(BonusGameTest, TheClockRunningOutBetweenLevelsStillPlaysTheNextLevel) {
    Script({{"coin", "0", "1", {"10"}}, {"coin", "0", "2", {"30", "40"}}});
    OpenGame();
    RunFor(14.5f);
    ASSERT_TRUE(TapBox("SixBoxes", 2));
    EXPECT_FALSE(game->IsLevelOpen());
    RunFor(0.6f);
    EXPECT_EQ(GameText("Window/Clock/Seconds"), "0");
    RunFor(4);
    EXPECT_EQ(GameText("Window/Total"), "80");
    EXPECT_TRUE(log.Contains("bonus end")) << log.Text();
}

// On the layout with move-to players a second tap during the move picks nothing more, and the
// auto-pick's own entry does not take a box already tapped.
TEST_F(BonusGameTest, ATappedBoxIsTakenForTheSecondTapAndTheAutoPick) {
    Script({{"coin", "1", "3", {"10", "20", "30"}}});
    OpenGame();
    const float startX = Box("NineBoxes", 0)->transform().localPosition.x;
    ASSERT_TRUE(TapBox("NineBoxes", 0));
    EXPECT_FALSE(TapBox("NineBoxes", 0));
    game->PickRewardOption(0);
    EXPECT_EQ(GameText("Window/Picks/Count"), "3") << "the move has not ended";
    RunFor(0.6f);
    EXPECT_EQ(GameText("Window/Picks/Count"), "2");
    EXPECT_EQ(BoxText("NineBoxes", 0), "10");
    EXPECT_FLOAT_EQ(Box("NineBoxes", 0)->transform().localPosition.x, startX);
    EXPECT_EQ(GameText("Window/Total"), "10");
}

struct WinEffectCase {
    const char* winEffect;
    bool opens;
};

class BonusHandOff : public BonusGameTest, public ::testing::WithParamInterface<WinEffectCase> {};

// With a win effect it opens with the spin's total win and takes over the caller's callback,
// which runs once, when it closes; the room knows the win was presented.
TEST_P(BonusHandOff, OneWinEffectAtMostAndTheCallerGoesOnOnce) {
    Script({{"coin", "0", "1", {"900"}}}, GetParam().winEffect);
    OpenGame();
    ASSERT_TRUE(TapBox("SixBoxes", 0));
    RunFor(2.1f + 4.6f);
    EXPECT_TRUE(log.Contains(std::string("Win Wffect: Try to get win effect - ") + GetParam().winEffect));
    auto* effect = ShownAs<Quillamor::UIs::UIPopupWinEffect>();
    EXPECT_EQ(effect != nullptr, GetParam().opens);
    EXPECT_EQ(roomBets->isShowedWinEffect, GetParam().opens);
    if (effect != nullptr) {
        EXPECT_EQ(effect->Data()->_winEffectIndex, 3);
        EXPECT_EQ(effect->Data()->_payAmount, Decimal(1000));
        EXPECT_TRUE(closed.empty());
        RunFor(4.6f);
    }
    EXPECT_EQ(closed, Strings{"bonus"});
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(WinEffects, BonusHandOff,
                         ::testing::Values(WinEffectCase{"", false}, WinEffectCase{"0", false}, WinEffectCase{"3", true}));

// Picks outside 1..the layout's buttons are clamped and a layout that does not exist plays
// layout 0, so the game still ends; an unknown type is logged and the pick counts.
TEST_F(BonusGameTest, BadBingoAndTotalItemStillEndTheGame) {
    Script({{"coin", "7", "0", {"10"}}, {"CHIP", "0", "99", {}}});
    OpenGame();
    EXPECT_TRUE(log.Contains("The bonus level's totalItem names no layout, layout 0 plays: 7")) << log.Text();
    EXPECT_TRUE(log.Contains("The bonus level's bingo is outside its layout's buttons, 1 picks play: 0"));
    ASSERT_TRUE(TapBox("SixBoxes", 0));
    RunFor(1.3f);
    EXPECT_TRUE(log.Contains("6 picks play: 99"));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(TapBox("SixBoxes", i));
    EXPECT_TRUE(log.Contains("Level Type is invalid : CHIP"));
    EXPECT_TRUE(log.Contains("bonus end"));
}

TEST_F(BonusGameTest, IsDrawnWithItsBoxesClockAndTotal) {
    Script({{"betmulti", "1", "3", {"5", "2", "-1"}}});
    OpenGame();
    RunFor(1.2f);
    ASSERT_TRUE(TapBox("NineBoxes", 4));
    RunFor(0.6f);
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(*world, fonts), "bonus_game_nine_boxes");
    EXPECT_EQ(GameText("Window/Total"), "500");
}

}  // namespace
}  // namespace Quillamor::App::Testing
