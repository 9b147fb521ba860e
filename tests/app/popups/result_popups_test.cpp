#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_mgr.h"
#include "platform/ui/image.h"
#include "slot_room/popups/ui_popup_free_spin.h"
#include "slot_room/popups/ui_popup_free_spin_result.h"
#include "slot_room/popups/ui_popup_theme_jackpot.h"
#include "slot_room/popups/ui_popup_tournament_reward.h"
#include "slot_room/popups/ui_popup_win_effect.h"
#include "tests/app/popups/result_popups_fixture.h"

namespace Quillamor::App::Testing {
namespace {

using namespace Quillamor::Data::UIPopups;
using quill::data::Decimal;
using Strings = std::vector<std::string>;
using Quillamor::Mgrs::SFXClipType;

std::string ClipName(SFXClipType type) {
    auto clip = Quillamor::Mgrs::AudioMgr::instance()->_sfxHandler->PickSFXClip(type);
    return clip ? clip->name() : "<no clip>";
}

bool Playing(const std::vector<std::string>& effects, const std::string& name) {
    return std::find(effects.begin(), effects.end(), name) != effects.end();
}

// ---------------------------------------------------------------- the win effect

struct LevelCase {
    int32_t level;
    Strings effectsOn;  // of "BigWin", "HugeWin", "MegaWin", the coin and sheet effects
    bool sound;
};

class WinEffectLevels : public ResultPopupsTest, public ::testing::WithParamInterface<LevelCase> {};

// Each level shows its own effect object with its coin and sheet effects and the big-win sound;
// a level outside the objects is logged and shows none, silently. In every case the amount counts
// and the popup closes itself 4.5 s after opening, clearing the room's win-effect flag.
TEST_P(WinEffectLevels, ShowTheLevelsEffectsAndCloseAt4Point5Seconds) {
    const LevelCase& level = GetParam();
    auto record = std::make_shared<DataUIPopupWinEffect>();
    record->_payAmount = 250000;
    record->_winEffectIndex = level.level;
    roomBets->isShowingWinEffect = true;
    Open(Quillamor::Mgrs::PopUpUIType::WinEffect, Closing("request"), record);
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupWinEffect>(), nullptr) << log.Text();

    Strings on;
    for (const char* name : {"BigWin", "HugeWin", "MegaWin", "CoinsLeft", "CoinsRight", "CoinsRain", "SheetGlow", "SheetRays"})
        if (ShownActive(std::string("Window/") + name)) on.push_back(name);
    EXPECT_EQ(on, level.effectsOn);
    EXPECT_EQ(Playing(EffectsPlaying(), ClipName(SFXClipType::WinLarge7secsClip)), level.sound);
    EXPECT_EQ(log.Contains("winEffectIndex is invaild. " + std::to_string(level.level)), !level.sound) << log.Text();

    RunFor(4.4f);
    EXPECT_EQ(ShownText("Window/Amount"), "250,000") << "counted up";
    EXPECT_TRUE(closed.empty()) << "still open before 4.5 s";
    EXPECT_TRUE(roomBets->isShowingWinEffect);
    RunFor(0.15f);
    EXPECT_EQ(closed, Strings{"request"});
    EXPECT_FALSE(roomBets->isShowingWinEffect);
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    AsATable, WinEffectLevels,
    ::testing::Values(LevelCase{-1, {}, false}, LevelCase{0, {}, false},
                      LevelCase{1, {"BigWin", "CoinsLeft", "CoinsRight"}, true},
                      LevelCase{2, {"HugeWin", "CoinsLeft", "CoinsRight", "CoinsRain"}, true},
                      LevelCase{3, {"MegaWin", "CoinsLeft", "CoinsRight", "CoinsRain", "SheetGlow", "SheetRays"}, true},
                      LevelCase{4, {}, false}));

// A template with fewer than three coin effects shows what it has; the missing one is logged.
TEST_F(ResultPopupsTest, AWinEffectShortOfCoinEffectsShowsThoseItHas) {
    UseTemplateVariant(&Quillamor::Mgrs::PopupUIPrefabContainer::_popupUIWinEffectPrefab,
                       [](nlohmann::json& tree) { PopupFields(tree)["_coinEffects"] = {"Window/CoinsLeft"}; });
    auto record = std::make_shared<DataUIPopupWinEffect>();
    record->_payAmount = 10;
    record->_winEffectIndex = 3;
    Open(Quillamor::Mgrs::PopUpUIType::WinEffect, Closing("request"), record);
    EXPECT_TRUE(ShownActive("Window/MegaWin"));
    EXPECT_TRUE(ShownActive("Window/CoinsLeft"));
    EXPECT_TRUE(log.Contains("The popup has no coin effect 2 to switch")) << log.Text();
    RunFor(4.6f);
    EXPECT_EQ(closed, Strings{"request"});
}

// 1,000,000 over 1.5 s: about half at 0.75 s, short of it on the last frame before 1.5 s, exactly
// the amount from the first frame past 1.5 s on.
TEST_F(ResultPopupsTest, TheCountReachesHalfAtHalfTimeAndTheAmountAfterIt) {
    auto record = std::make_shared<DataUIPopupWinEffect>();
    record->_payAmount = 1000000;
    record->_winEffectIndex = 1;
    Open(Quillamor::Mgrs::PopUpUIType::WinEffect, Closing("request"), record);  // opened in the first of its two frames
    const auto shownAmount = [this] {
        std::string shown = ShownText("Window/Amount");
        shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
        return Decimal::Parse(shown).value_or(Decimal{});
    };
    Step(44);  // 45 frames since the count started: 0.75 s
    EXPECT_GT(shownAmount(), Decimal(490000));
    EXPECT_LT(shownAmount(), Decimal(510000));
    Step(44);  // 89 frames
    EXPECT_LT(shownAmount(), Decimal(1000000));
    Step(2);  // 91 frames: past 1.5 s
    EXPECT_EQ(ShownText("Window/Amount"), "1,000,000");
    RunFor(1);
    EXPECT_EQ(ShownText("Window/Amount"), "1,000,000");
}

// ---------------------------------------------------------------- the free-spin banner and total

// The banner plays its before-entry sound, waits its length, dims the room to 0.85 with the entry
// sound and closes 2 s later. Without sounds (types with no clip) the wait is one frame. The
// template has no "OnEnter" clip: the routine runs all the same, so the series waiting for the
// close goes on.
TEST_F(ResultPopupsTest, TheFreeSpinBannerWaitsForItsSoundThenClosesTwoSecondsLater) {
    struct Case {
        const char* what;
        int before, entry;
        float closesAfter;
    };
    const float soundLength = Quillamor::Mgrs::AudioMgr::instance()->_sfxHandler->getAudioClipLenght(SFXClipType::EnterFreeSpinClip);
    ASSERT_GT(soundLength, 0.5f);
    for (const Case& c : {Case{"with sounds", 11, 33, soundLength + 2}, Case{"without sounds", -1, -1, 2}}) {
        SCOPED_TRACE(c.what);
        closed.clear();
        UseTemplateVariant(&Quillamor::Mgrs::PopupUIPrefabContainer::_popupUIFreeSpinPrefab, [&c](nlohmann::json& tree) {
            PopupFields(tree)["beforeEntrySFX"] = c.before;
            PopupFields(tree)["entrySFX"] = c.entry;
        });
        Open(Quillamor::Mgrs::PopUpUIType::FreeSpinPopUp, Closing("banner"));
        auto* banner = ShownAs<Quillamor::UIs::UIPopupFreeSpin>();
        ASSERT_NE(banner, nullptr) << log.Text();
        EXPECT_EQ(Playing(EffectsPlaying(), ClipName(SFXClipType::EnterFreeSpinClip)), c.before >= 0);
        EXPECT_LT(banner->BG_underLayer->alpha(), 0.5f) << "the dim starts from almost nothing";
        RunFor(c.closesAfter - 0.2f);
        EXPECT_TRUE(closed.empty());
        EXPECT_NEAR(banner->BG_underLayer->alpha(), 0.85f, 0.001f);
        RunFor(0.3f);
        EXPECT_EQ(closed, Strings{"banner"});
        EXPECT_EQ(popups->GetCurPopupCount(), 0);
    }
}

// The series' total counts up while its coins fly, and the popup closes itself after 4.5 s.
TEST_F(ResultPopupsTest, TheFreeSpinTotalCountsFliesItsCoinsAndClosesAt4Point5Seconds) {
    room->accumulatedScatterAmount = 76500;
    Open(Quillamor::Mgrs::PopUpUIType::FreeSpinReward, Closing("total"));
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupFreeSpinResult>(), nullptr) << log.Text();
    EXPECT_EQ(coins->flights, Strings{"coins 76500"});
    EXPECT_TRUE(Playing(EffectsPlaying(), ClipName(SFXClipType::NormalSlotWinClip)));
    RunFor(1.6f);
    EXPECT_EQ(ShownText("Window/Amount"), "76,500");
    RunFor(2.8f);
    EXPECT_TRUE(closed.empty());
    RunFor(0.2f);
    EXPECT_EQ(closed, Strings{"total"});
}

// ---------------------------------------------------------------- the theme jackpot

// Each tier shows its own layer ("1" the top one); a tier that is no number shows layer 0; a tier
// without a layer is logged and shows none. The amount counts in every case and the popup closes
// after 6 s.
TEST_F(ResultPopupsTest, TheThemeJackpotShowsItsTiersLayerAndClosesAfterSixSeconds) {
    struct Case {
        const char* number;
        const char* layerShown;  // null: none
    };
    for (const Case& c : {Case{"1", "Layer1"}, Case{"2", "Layer2"}, Case{"3", "Layer3"}, Case{"x", "Layer0"}, Case{"7", nullptr}}) {
        SCOPED_TRACE(c.number);
        closed.clear();
        log.Clear();
        auto jackpot = std::make_shared<Quillamor::API::CreateSlotBetReply::ThemeJackpot>();
        jackpot->number = c.number;
        jackpot->amount = "98765432109876543210";
        Open(Quillamor::Mgrs::PopUpUIType::ThemeJackpot, Closing("jackpot"), jackpot);
        auto* popup = ShownAs<Quillamor::UIs::UIPopupThemeJackpot>();
        ASSERT_NE(popup, nullptr) << log.Text();
        Strings shown;
        for (const char* layer : {"Layer0", "Layer1", "Layer2", "Layer3"})
            if (ShownActive(std::string("Window/") + layer)) shown.push_back(layer);
        EXPECT_EQ(shown, c.layerShown ? Strings{c.layerShown} : Strings{});
        EXPECT_EQ(popup->curJackpotLayer.Get() != nullptr, c.layerShown != nullptr);
        EXPECT_EQ(log.Contains("no layer for tier 7"), c.layerShown == nullptr) << log.Text();
        RunFor(5.8f);
        EXPECT_EQ(ShownText("Window/Amount"), "98,765,432,109,876,543,210");
        EXPECT_TRUE(closed.empty());
        RunFor(0.3f);
        EXPECT_EQ(closed, Strings{"jackpot"});
    }
}

// ---------------------------------------------------------------- the tournament reward

// Ranks 1 to 3 show their badge alone; rank 7 and a rank that is no number show the rank text as
// received over the badge of the rest. The first close flies the coins, from the default place
// and from the popup's start point, and closes 4 s later; only then does the caller hear of it.
TEST_F(ResultPopupsTest, TheTournamentRewardShowsItsRankAndDefersItsFirstClose) {
    struct Case {
        const char* rank;
        const char* badge;
        bool rankText;
    };
    for (const Case& c : {Case{"1", "rank_badge_1", false}, Case{"7", "rank_badge_4_100", true}, Case{"x", "rank_badge_4_100", true}}) {
        SCOPED_TRACE(c.rank);
        closed.clear();
        coins->flights.clear();
        auto record = std::make_shared<DataUIPopupTournamentReward>();
        record->rank = c.rank;
        record->amount = 1234567;
        record->_confirmDelegate = Closing("reward");
        Open(Quillamor::Mgrs::PopUpUIType::TournamentReward, Closing("request"), record);
        auto* popup = ShownAs<Quillamor::UIs::UIPopupTournamentReward>();
        ASSERT_NE(popup, nullptr) << log.Text();
        EXPECT_EQ(popup->badge.img_rank->sprite ? popup->badge.img_rank->sprite->name() : "", c.badge);
        EXPECT_EQ(ShownActive("Window/Badge/Rank"), c.rankText);
        if (c.rankText) {
            EXPECT_EQ(ShownText("Window/Badge/Rank"), c.rank);
        }
        EXPECT_EQ(ShownText("Window/Coins"), "1,234,567");

        ASSERT_TRUE(TapClose());
        EXPECT_EQ(coins->flights, (Strings{"coins 1234567", "coins 1234567 from CoinSource"}));
        RunFor(3.9f);
        EXPECT_TRUE(closed.empty()) << "the first close waits for the coins";
        EXPECT_EQ(Shown(), popup);
        RunFor(0.2f);
        EXPECT_EQ(closed, Strings{"reward"});
        Step();
        EXPECT_EQ(popups->GetCurPopupCount(), 0);
    }
}

// A close while the coins fly closes at once, and the coins fly once.
TEST_F(ResultPopupsTest, ASecondCloseOfTheTournamentRewardClosesAtOnce) {
    auto record = std::make_shared<DataUIPopupTournamentReward>();
    record->rank = "2";
    record->amount = 500;
    record->_confirmDelegate = Closing("reward");
    Open(Quillamor::Mgrs::PopUpUIType::TournamentReward, Closing("request"), record);
    ASSERT_TRUE(TapClose());
    RunFor(1);
    ASSERT_TRUE(TapClose());
    EXPECT_EQ(closed, Strings{"reward"});
    EXPECT_EQ(coins->flights.size(), 2u);
    RunFor(4);
    EXPECT_EQ(closed, Strings{"reward"});
}

}  // namespace
}  // namespace Quillamor::App::Testing
