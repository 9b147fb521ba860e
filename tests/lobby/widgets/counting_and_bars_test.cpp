#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/widgets/ui_element_base_lv_progress_bar.h"
#include "lobby/widgets/ui_element_base_vip_progress_bar.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace {

using quill::anim::AnimatorController;

constexpr float kFrame = 0.125f;  // exact in binary, so counted times add up exactly

std::shared_ptr<AnimatorController> CountingMachine() {
    auto controller = std::make_shared<AnimatorController>("CountingText");
    controller->defaultState = "Idle";
    controller->states = {{"Idle"}, {UIElement_CountingText::ANIM_COUNTING, "", 1, 1, true}};
    return controller;
}

class WidgetWorld : public ::testing::Test {
protected:
    quill::engine::World world;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    UIElement_CountingText* MakeCounting() {
        quill::engine::GameObject* object = world.CreateObject("Amount");
        auto* counting = object->AddComponent<UIElement_CountingText>();
        counting->_countingTxt = object->AddComponent<quill::ui::Text>();
        counting->_animator = object->AddComponent<quill::anim::Animator>();
        counting->_animator->controller = CountingMachine();
        return counting;
    }
    quill::ui::Image* MakeFill() {
        auto* image = world.CreateObject("Fill")->AddComponent<quill::ui::Image>();
        image->SetFillAmount(0);
        return image;
    }
};

// One step of a count: a target (or a reset, or a plain text) and what the label shows after the
// frames that follow, with whether "Counting" played.
struct Action {
    enum Kind { Count, Text, Reset } kind = Count;
    std::string str;
    int frames = 0;
    std::string shown;
    bool counting = true;  // the animation state after the action
    bool money = false;
    std::string custom;
};

struct CountCase {
    const char* name;
    UIElement_CountingText::Setting setting;
    std::vector<Action> actions;
};

UIElement_CountingText::Setting Loud() {
    UIElement_CountingText::Setting setting;
    setting._isIgnoredAnimationDuringDecrease = false;
    return setting;
}

class CountingTextTest : public WidgetWorld, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountingTextTest, ShowsWhatItCountsFrameByFrame) {
    UIElement_CountingText* counting = MakeCounting();
    counting->_setting = GetParam().setting;
    Step();
    int index = 0;
    for (const Action& action : GetParam().actions) {
        counting->_animator->Play("Idle");
        world.Step(0);  // the animator goes back to idle; no counting time passes
        if (action.kind == Action::Count) counting->SetCountingText(action.str, action.money, action.custom);
        if (action.kind == Action::Text) counting->SetText(action.str);
        if (action.kind == Action::Reset) counting->ForceReset();
        Step(action.frames);
        EXPECT_EQ(counting->_countingTxt->text, action.shown) << "action " << index;
        EXPECT_EQ(counting->_animator->GetCurrentAnimatorStateInfo(0).IsName("Counting"), action.counting) << "action " << index;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountingTextTest,
    ::testing::Values(
        CountCase{"HalfWayAfterHalfTheTime", {}, {{Action::Count, "1000", 4, "500"}, {Action::Count, "1000", 4, "1,000", false}}},
        CountCase{"ExactAtTheEndThenStops", {}, {{Action::Count, "1000", 8, "1,000"}, {Action::Count, "1000", 8, "1,000", false}}},
        CountCase{"ADecreaseCountsDownQuietly", {}, {{Action::Count, "1000", 8, "1,000"}, {Action::Count, "400", 4, "700", false}}},
        CountCase{"ADecreasePlaysWhenNotIgnored", Loud(), {{Action::Count, "1000", 8, "1,000"}, {Action::Count, "400", 4, "700"}}},
        CountCase{"ANewTargetMidCountStartsFromTheShownValue", {},
                  {{Action::Count, "1000", 4, "500"}, {Action::Count, "2500", 4, "1,500"}, {Action::Count, "2500", 4, "2,500", false}}},
        CountCase{"APlainTextLeavesTheStartAtTheLastCount", {},
                  {{Action::Count, "800", 8, "800"}, {Action::Text, "0", 1, "0", false}, {Action::Count, "1000", 4, "900"}}},
        CountCase{"AResetStartsTheNextCountFromZero", {},
                  {{Action::Count, "800", 8, "800"}, {Action::Reset, "", 1, "", false}, {Action::Count, "800", 4, "400"}}},
        CountCase{"UnparsableCountsAsZero", {}, {{Action::Count, "600", 8, "600"}, {Action::Count, "lots", 4, "300", false}}},
        CountCase{"CustomFormatWrapsTheNumber", {}, {{Action::Count, "1234", 8, "1,234 / 5,000", true, false, "{0} / 5,000"}}},
        CountCase{"MoneyOfNineteenDigitsTakesTheSuffix", {},
                  {{Action::Count, "1234567890123456789", 8, "1,234,567,890,123,457K", true, true}}},
        CountCase{"MoneyOfEighteenDigitsIsWhole", {},
                  {{Action::Count, "123456789012345678", 8, "123,456,789,012,345,678", true, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Given the same target every frame, a finished count does nothing again.
TEST_F(WidgetWorld, TheSameTargetEveryFrameCountsOnce) {
    UIElement_CountingText* counting = MakeCounting();
    for (int i = 0; i < 12; ++i) {
        counting->SetCountingText("1000", false, "");
        Step();
    }
    EXPECT_EQ(counting->_countingTxt->text, "1,000");
    EXPECT_FALSE(counting->IsCounting());
    EXPECT_EQ(counting->GetText(), "1000");
    EXPECT_EQ(counting->GetCurTextD(), quill::data::Decimal(1000));
}

// Switching the widget off resets it: empty, and the next count starts from 0.
TEST_F(WidgetWorld, DisablingResets) {
    UIElement_CountingText* counting = MakeCounting();
    counting->SetCountingText("1000", false, "");
    Step(8);
    counting->SetEnabled(false);
    EXPECT_EQ(counting->_countingTxt->text, "");
    EXPECT_EQ(counting->GetCurTextD(), quill::data::Decimal(-1));
    counting->SetEnabled(true);
    counting->SetCountingText("1000", false, "");
    Step(4);
    EXPECT_EQ(counting->_countingTxt->text, "500");
}

PlayerData Level(const char* level, const char* exp, const char* start, const char* next) {
    PlayerData player;
    player.currentLevelNumber = level;
    player.levelExp = exp;
    player.currentLevelExp = start;
    player.nextLevelExp = next;
    return player;
}

class LevelBarTest : public WidgetWorld {
protected:
    UIElement_BaseLvProgressBar* bar = nullptr;
    quill::ui::Image* fill = nullptr;
    UIElement_CountingText* text = nullptr;

    void SetUp() override {
        bar = world.CreateObject("LvBar")->AddComponent<UIElement_BaseLvProgressBar>();
        fill = MakeFill();
        text = MakeCounting();
        bar->_lvProgressImg = fill;
        bar->_vpInfoTxt = text;
    }
    // The fill and the level shown after each frame until the bar stops (at most `frames`).
    std::vector<std::pair<int, float>> Run(int frames) {
        std::vector<std::pair<int, float>> seen;
        for (int i = 0; i < frames && bar->IsUpdating(); ++i) {
            Step();
            seen.emplace_back(bar->ShownLevel(), fill->fillAmount());
        }
        return seen;
    }
};

// 5 at 40 % to 7 at 20 %: full, empty at 6, full, empty at 7, then 20 % (not past it), at 0.5 a
// second.
TEST_F(LevelBarTest, GainingTwoLevelsPassesThroughFullBars) {
    bar->Init(Level("5", "1400", "1000", "2000"));
    Step(8);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    EXPECT_EQ(text->_countingTxt->text, "400 / 1,000");
    bar->Init(Level("7", "3200", "3000", "4000"));
    const auto seen = Run(100);
    ASSERT_FALSE(bar->IsUpdating());
    const std::vector<std::pair<int, float>> expected = {
        {5, 0.4625f}, {5, 0.525f}, {5, 0.5875f}, {5, 0.65f}, {5, 0.7125f}, {5, 0.775f}, {5, 0.8375f}, {5, 0.9f}, {5, 0.9625f}, {5, 1.0f},
        {6, 0.0f},    {6, 0.0625f}, {6, 0.125f}, {6, 0.1875f}, {6, 0.25f}, {6, 0.3125f}, {6, 0.375f}, {6, 0.4375f}, {6, 0.5f},
        {6, 0.5625f}, {6, 0.625f}, {6, 0.6875f}, {6, 0.75f}, {6, 0.8125f}, {6, 0.875f}, {6, 0.9375f}, {6, 1.0f},
        {7, 0.0f},    {7, 0.0625f}, {7, 0.125f}, {7, 0.1875f}, {7, 0.2f},     {7, 0.2f}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first) << "frame " << i;
        EXPECT_NEAR(seen[i].second, expected[i].second, 1e-5) << "frame " << i;
    }
}

// A level span of 0 hides the fill and shows "--" as the target.
TEST_F(LevelBarTest, ASpanOfZeroHidesTheFill) {
    bar->Init(Level("9", "500", "500", "500"));
    Step(8);
    EXPECT_FALSE(fill->gameObject()->activeSelf());
    EXPECT_EQ(text->_countingTxt->text, "0 / --");
}

// A lower level (an account switch) shows that level and its fill at once.
TEST_F(LevelBarTest, ALowerLevelShowsAtOnce) {
    bar->Init(Level("7", "3500", "3000", "4000"));
    Step(4);
    bar->Init(Level("3", "250", "0", "1000"));
    Step();
    EXPECT_EQ(bar->ShownLevel(), 3);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_FALSE(bar->IsUpdating());
}

// Within one level a lower fill leaves the bar where it is; a reset empties it.
TEST_F(LevelBarTest, ALowerFillInTheLevelStaysAndAResetEmpties) {
    bar->Init(Level("4", "600", "0", "1000"));
    Step(2);
    bar->Init(Level("4", "300", "0", "1000"));
    Run(10);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
    bar->resetProgressBar();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(bar->ShownLevel(), -1);
}

class VipBarTest : public WidgetWorld {
protected:
    UIElement_BaseVIPProgressBar* bar = nullptr;
    quill::ui::Image* fill = nullptr;
    UIElement_CountingText* text = nullptr;

    void SetUp() override {
        bar = world.CreateObject("VipBar")->AddComponent<UIElement_BaseVIPProgressBar>();
        fill = MakeFill();
        text = MakeCounting();
        bar->_vipProgressImg = fill;
        bar->_vpInfoTxt = text;
    }
    static PlayerData Vip(const char* exp, const char* start, const char* next) {
        PlayerData player;
        player.vipExp = exp;
        player.currentVipLevelExp = start;
        player.nextVipLevelExp = next;
        player.currentVipLevelTitle = "Gold";
        return player;
    }
};

// 0 to 80 % at 0.1 a second with the title shown; then 30 % leaves it at 80 %.
TEST_F(VipBarTest, FillsUpAndNeverDown) {
    bar->Init(Vip("180", "100", "200"));
    EXPECT_EQ(text->_countingTxt->text, "Gold");
    Step(4);
    EXPECT_NEAR(fill->fillAmount(), 0.05f, 1e-5);
    for (int i = 0; i < 100 && bar->IsUpdating(); ++i) Step();
    EXPECT_NEAR(fill->fillAmount(), 0.8f, 0.0125f);
    bar->Init(Vip("130", "100", "200"));
    Step(20);
    EXPECT_NEAR(fill->fillAmount(), 0.8f, 0.0125f);
    EXPECT_FALSE(bar->IsUpdating());
}

TEST_F(VipBarTest, ASpanOfZeroHidesTheFill) {
    bar->Init(Vip("100", "100", "100"));
    EXPECT_FALSE(fill->gameObject()->activeSelf());
}

}  // namespace
