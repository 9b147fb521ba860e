#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/debug/debug_mgr.h"
#include "lobby/widgets/image_number_text.h"
#include "lobby/widgets/image_text_handler.h"
#include "lobby/widgets/mega_jackpot_counter.h"
#include "lobby/widgets/register_mega_jackpot_widgets.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_components.h"

namespace {

using quill::data::Decimal;
using quill::engine::GameObject;

constexpr float kStep = 0.02f;  // one frame, one fixed step

// A counter of eight cells, each with its two labels and its rest, start and end points, stepped
// one fixed step a frame.
class MegaJackpotCounterTest : public ::testing::Test {
protected:
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    MegaJackpotCounter* counter = nullptr;

    void SetUp() override {
        quill::ui::RegisterComponents(world.registry());
        Quillamor::UIs::RegisterMegaJackpotWidgetComponents(world);
        world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>()->isScreenDebug = false;
        counter = world.CreateObject("Counter")->AddComponent<MegaJackpotCounter>();
        for (int i = 0; i < 8; ++i) counter->countList.push_back(Cell(counter->gameObject(), i));
        Step();
    }

    MegaJackpotCounterString* Cell(GameObject* parent, int index) {
        GameObject* object = world.CreateObject("Cell" + std::to_string(index), parent);
        auto* cell = object->AddComponent<MegaJackpotCounterString>();
        cell->textA = world.CreateObject("TextA", object)->AddComponent<quill::ui::Text>();
        cell->textB = world.CreateObject("TextB", object)->AddComponent<quill::ui::Text>();
        cell->pos_display = world.CreateObject("Display", object);
        cell->pos_start = world.CreateObject("Start", object);
        cell->pos_start->transform().localPosition = {0, 40, 0};
        cell->pos_end = world.CreateObject("End", object);
        cell->pos_end->transform().localPosition = {0, -40, 0};
        return cell;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kStep);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }

    // The targets the cells were given, blank as a space.
    std::string Targets() const {
        std::string shown;
        for (const auto& cell : counter->countList) shown += cell->currentValue < 0 ? ' ' : static_cast<char>('0' + cell->currentValue);
        return shown;
    }
    // What the cells show: the label resting at the display point, blank as a space.
    std::string Shown() const {
        std::string shown;
        for (const auto& cell : counter->countList) {
            const quill::ui::Text* label = cell->currentText.Get();
            shown += label == nullptr || label->text.empty() ? " " : label->text;
        }
        return shown;
    }
    // One step that closes the gap to `amount` and brings the climb's timer to a refresh.
    void ArriveAtARefresh(int64_t amount) {
        counter->displayAmount = Decimal(amount - 100);
        counter->timer = 1 - kStep / 2;
        counter->setValue(amount);
        Step();
    }
};

// ceiling(d + (target - d) / 100): the climb's step of 0.02 s with the default 2 s, worked out in
// whole numbers.
int64_t NextClimb(int64_t shown, int64_t target) { return (99 * shown + target + 99) / 100; }

TEST_F(MegaJackpotCounterTest, ARiseOf150IsReachedInOneStep) {
    counter->setValue(150);
    Step();
    EXPECT_EQ(counter->displayAmount, Decimal(150));
    EXPECT_EQ(counter->timer, kStep);
    Step(10);
    EXPECT_EQ(counter->timer, kStep) << "the timer stands once the target is reached";
    EXPECT_EQ(Targets(), "        ") << "no refresh came: the change reaches the cells at a later refresh";
}

TEST_F(MegaJackpotCounterTest, ARiseOf5000ClimbsOverManyStepsAndRefreshesTheCellsOnceASecond) {
    counter->setValue(5000);
    int64_t expected = 0;
    int steps = 0, lastRefresh = 0;
    std::vector<std::string> refreshes;
    while (counter->displayAmount != Decimal(5000) && steps < 1000) {
        expected = 5000 - expected <= 200 ? 5000 : NextClimb(expected, 5000);
        const float timer = counter->timer;
        Step();
        ++steps;
        ASSERT_EQ(counter->displayAmount, Decimal(expected)) << "step " << steps;
        if (counter->timer < timer) {
            refreshes.push_back(counter->displayAmount.ToString());
            // 50 steps of 0.02 s, or 51 where the float sum falls just short of 1 s.
            EXPECT_GE(steps - lastRefresh, 50) << "once a second";
            EXPECT_LE(steps - lastRefresh, 51) << "once a second";
            lastRefresh = steps;
        }
    }
    EXPECT_GT(steps, 100);
    EXPECT_LT(steps, 400);
    ASSERT_GE(refreshes.size(), 2u);
    // The last refresh's digits reach the cells right to left, 0.05 s apart, and the cells roll to them.
    StepSeconds(0.5f);
    std::string last(8 - refreshes.back().size(), ' ');
    last += refreshes.back();
    EXPECT_EQ(Targets(), last);
    StepSeconds(2);
    EXPECT_EQ(Shown(), last);
}

TEST_F(MegaJackpotCounterTest, TheRefreshGoesRightToLeftAFifthOfATenthApart) {
    ArriveAtARefresh(98765);
    std::vector<std::string> seen{Targets()};
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        if (seen.back() != Targets()) seen.push_back(Targets());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"        ", "       5", "      65", "     765", "    8765", "   98765"}));
}

TEST_F(MegaJackpotCounterTest, ALowerTargetIsShownInOneStepAndANegativeOneIsIgnored) {
    ArriveAtARefresh(5000);
    counter->setValue(1000);  // the jackpot was won and starts again
    Step();
    EXPECT_EQ(counter->displayAmount, Decimal(1000));
    const float timer = counter->timer;
    counter->setValue(-5);
    Step(5);
    EXPECT_EQ(counter->displayAmount, Decimal(1000));
    EXPECT_EQ(counter->timer, timer);
}

TEST_F(MegaJackpotCounterTest, EightCellsRightAlignTheAmountAndDropItsLeadingDigits) {
    ArriveAtARefresh(1234567);
    StepSeconds(2);
    EXPECT_EQ(Targets(), " 1234567");
    EXPECT_EQ(Shown(), " 1234567");
    ArriveAtARefresh(123456789);
    StepSeconds(2);
    EXPECT_EQ(Targets(), "23456789");
    EXPECT_EQ(Shown(), "23456789");
}

struct RollCase {
    const char* name;
    int32_t from, to;
    std::vector<int32_t> shown;  // every digit the cell shows on the way, -1 blank
};

const RollCase kRolls[] = {
    {"BlankToFive", -1, 5, {1, 2, 3, 4, 5}},
    {"EightToTwo", 8, 2, {9, 0, 1, 2}},
    {"BlankToZero", -1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
    {"ThreeToBlank", 3, -1, {-1}},
};

class DigitRollTest : public MegaJackpotCounterTest, public ::testing::WithParamInterface<RollCase> {};

// The cell counts upward one digit a roll, each roll 0.1 s, the incoming label sliding from the
// start point to the rest point while the outgoing one slides to the end point.
TEST_P(DigitRollTest, CountsUpwardOneDigitARoll) {
    const RollCase& c = GetParam();
    MegaJackpotCounterString& cell = *counter->countList[7].Get();
    cell.setNum(c.from);
    StepSeconds(1.5f);
    ASSERT_EQ(cell.displayValue, c.from);
    std::vector<int32_t> shown;
    cell.setNum(c.to);
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        if (shown.empty() || shown.back() != cell.displayValue) shown.push_back(cell.displayValue);
        if (frame == 2) {
            EXPECT_FALSE(cell.canMove) << "a roll runs";
        }
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(cell.canMove);
    const quill::ui::Text* in = cell.currentText.Get();
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->text, c.to < 0 ? "" : std::to_string(c.to));
    EXPECT_EQ(in->gameObject()->transform().localPosition.y, 0) << "at rest on the display point";
    const quill::ui::Text* out = in == cell.textA.Get() ? cell.textB.Get() : cell.textA.Get();
    EXPECT_EQ(out->gameObject()->transform().localPosition.y, -40) << "gone to the end point";
}

INSTANTIATE_TEST_SUITE_P(Rolls, DigitRollTest, ::testing::ValuesIn(kRolls),
                         [](const ::testing::TestParamInfo<RollCase>& info) { return std::string(info.param.name); });

TEST_F(MegaJackpotCounterTest, ARollTakesATenthOfASecondEasedAndSnapped) {
    MegaJackpotCounterString& cell = *counter->countList[0].Get();
    cell.setNum(1);
    Step();
    ASSERT_FALSE(cell.canMove);
    GameObject* in = cell.textA->gameObject();
    EXPECT_EQ(cell.currentText.Get(), cell.textA.Get()) << "the first roll brings in textA";
    Step(2);
    const float y = in->transform().localPosition.y;
    EXPECT_EQ(y, static_cast<float>(static_cast<int>(y))) << "snapped to whole units";
    EXPECT_LT(y, 40 * 0.5f) << "ease-out: more than half way after 40% of the time";
    StepSeconds(0.1f);
    EXPECT_TRUE(cell.canMove);
}

// --- sprite row

class ImageTextHandlerTest : public MegaJackpotCounterTest {
protected:
    ImageTextHandler* row = nullptr;

    void SetUp() override {
        MegaJackpotCounterTest::SetUp();
        row = world.CreateObject("SpriteRow")->AddComponent<ImageTextHandler>();
        for (int i = 0; i < 8; ++i) {
            GameObject* cell = world.CreateObject("Char" + std::to_string(i), row->gameObject());
            auto* text = cell->AddComponent<ImageNumberText>();
            text->textImg = world.CreateObject("Glyph", cell)->AddComponent<quill::ui::Image>();
            for (int d = 0; d < 10; ++d)
                text->textImageList.push_back({std::to_string(d), std::make_shared<quill::ui::Sprite>("Digit" + std::to_string(d), quill::engine::Vec2{20, 28})});
            row->textList.push_back(text);
        }
    }
    std::string Row() const {
        std::string shown;
        for (const auto& cell : row->textList) {
            const bool visible = cell->textImg->gameObject()->activeSelf();
            EXPECT_EQ(visible, !cell->text().empty());
            if (visible) {
                EXPECT_EQ(cell->textImg->sprite->name(), "Digit" + cell->text());
            }
            shown += visible ? cell->text() : " ";
        }
        return shown;
    }
};

TEST_F(ImageTextHandlerTest, TheRowRightAlignsTheTextAndLeavesCharactersWithoutASpriteEmpty) {
    row->SetText("7777");
    EXPECT_EQ(Row(), "        ") << "before its first frame the row has no length";
    Step();
    EXPECT_EQ(row->lenght, 8);
    row->UpdateMegaJackpotAmtText("12,345");
    EXPECT_EQ(Row(), "  12 345");
    EXPECT_EQ(row->text(), "12,345");
    row->SetText("123456789");
    EXPECT_EQ(Row(), "23456789");
    row->SetText("");
    EXPECT_EQ(Row(), "        ");
}

}  // namespace
