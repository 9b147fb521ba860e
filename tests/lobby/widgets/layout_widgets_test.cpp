#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/debug/debug_mgr.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "lobby/widgets/ui_content_resizer.h"
#include "lobby/widgets/ui_linear_content_resizer.h"
#include "lobby/widgets/wave.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using quill::engine::GameObject;
using quill::ui::GridLayoutGroup;
using quill::ui::Vec2;

GameObject* Child(GameObject* parent, Vec2 size) {
    GameObject* child = parent->world().CreateObject("Item", parent);
    child->AddComponent<quill::ui::RectTransform>()->sizeDelta = size;
    return child;
}

enum class Kind { Grid, Row, Column };

struct ResizerCase {
    const char* name;
    Kind kind;
    GridLayoutGroup::Constraint constraint;
    int32_t count;                 // the grid's fixed column or row count
    std::vector<Vec2> children;
    float spacing;
    int32_t padding;               // on every side
    Vec2 expected;
    bool logs = false;
};

std::ostream& operator<<(std::ostream& out, const ResizerCase& c) { return out << c.name; }

const Vec2 kCell{100, 50};
const Vec2 kUntouched{777, 555};  // the rect's size before the first frame

std::vector<Vec2> Cells(int n) { return std::vector<Vec2>(static_cast<size_t>(n), kCell); }

class ContentResizers : public ::testing::TestWithParam<ResizerCase> {};

INSTANTIATE_TEST_SUITE_P(
    Layouts, ContentResizers,
    ::testing::Values(
        ResizerCase{"ThreeColumnsOfSeven", Kind::Grid, GridLayoutGroup::Constraint::FixedColumnCount, 3, Cells(7), 10, 0, {330, 180}},
        ResizerCase{"OneColumnOfFour", Kind::Grid, GridLayoutGroup::Constraint::FixedColumnCount, 1, Cells(4), 10, 0, {100, 240}},
        ResizerCase{"TwoRowsOfFiveWithPadding", Kind::Grid, GridLayoutGroup::Constraint::FixedRowCount, 2, Cells(5), 10, 4,
                    {3 * 100 + 3 * 10 + 8, 2 * 50 + 2 * 10 + 8}},
        ResizerCase{"FlexibleIsOneRow", Kind::Grid, GridLayoutGroup::Constraint::Flexible, 0, Cells(3), 10, 0, {330, 50}},
        ResizerCase{"AColumnCountOfZeroKeepsTheSize", Kind::Grid, GridLayoutGroup::Constraint::FixedColumnCount, 0, Cells(3), 10, 0,
                    kUntouched, true},
        ResizerCase{"ARowOfThree", Kind::Row, {}, 0, {{100, 30}, {120, 30}, {80, 30}}, 5, 10, {335, 0}},
        ResizerCase{"AColumnOfTwo", Kind::Column, {}, 0, {{50, 40}, {50, 60}}, 5, 3, {0, 116}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ContentResizers, SizeTheirRectToTheChildren) {
    const ResizerCase& c = GetParam();
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
    GameObject* content = world.CreateObject("Content");
    content->AddComponent<quill::ui::RectTransform>()->sizeDelta = kUntouched;
    if (c.kind == Kind::Grid) {
        auto* grid = content->AddComponent<GridLayoutGroup>();
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->cellSize = kCell;
        grid->spacing = {c.spacing, c.spacing};
        grid->padding = {c.padding, c.padding, c.padding, c.padding};
        content->AddComponent<UIContentResizer>();  // finds the grid on its first frame
    } else if (c.kind == Kind::Row) {
        auto* row = content->AddComponent<quill::ui::HorizontalLayoutGroup>();
        row->spacing = c.spacing;
        row->padding = {c.padding, c.padding, c.padding, c.padding};
        content->AddComponent<UIHorizontalContentResizer>()->_layoutGroup = row;
    } else {
        auto* column = content->AddComponent<quill::ui::VerticalLayoutGroup>();
        column->spacing = c.spacing;
        column->padding = {c.padding, c.padding, c.padding, c.padding};
        content->AddComponent<UIVerticalContentResizer>()->_layoutGroup = column;
    }
    for (Vec2 size : c.children) Child(content, size);
    for (int frame = 0; frame < 3; ++frame) world.Step(0.1f);
    EXPECT_EQ(content->GetComponent<quill::ui::RectTransform>()->sizeDelta, c.expected);
    const std::string text = log.Text();
    size_t lines = 0;
    for (size_t at = text.find("cannot be sized"); at != std::string::npos; at = text.find("cannot be sized", at + 1)) ++lines;
    EXPECT_EQ(lines, c.logs ? 1u : 0u) << text;
}

// A row whose child count is the editor's `_lastCurCount` is left as it is.
TEST(ContentResizerCount, ARowOfTheLastCountIsLeft) {
    quill::engine::World world;
    GameObject* content = world.CreateObject("Content");
    content->AddComponent<quill::ui::RectTransform>()->sizeDelta = kUntouched;
    auto* resizer = content->AddComponent<UIHorizontalContentResizer>();
    resizer->_layoutGroup = content->AddComponent<quill::ui::HorizontalLayoutGroup>();
    resizer->_lastCurCount = 2;
    Child(content, {100, 10});
    Child(content, {100, 10});
    world.Step(0.1f);
    EXPECT_EQ(content->GetComponent<quill::ui::RectTransform>()->sizeDelta, kUntouched);
    Child(content, {100, 10});
    world.Step(0.1f);
    EXPECT_EQ(content->GetComponent<quill::ui::RectTransform>()->sizeDelta, (Vec2{300, 0}));
}

// The light sweep under a canvas scaler of 1242 units high, 300 wide, on a loop of 2 s' wait and
// 10 s' sweep.
class WaveTest : public ::testing::Test {
protected:
    quill::engine::World world;
    GameObject* canvas = world.CreateObject("Lobby");

    void SetUp() override {
        Quillamor::UIs::RegisterLobbyWidgetComponents(world);
        canvas->AddComponent<quill::ui::RectTransform>();
        canvas->AddComponent<quill::ui::CanvasScaler>()->referenceResolution = {2208, 1242};
    }

    Wave* MakeWave(bool withImage) {
        GameObject* object = world.CreateObject("LightSweep", canvas);
        object->AddComponent<quill::ui::RectTransform>()->sizeDelta = {300.7f, 400};
        if (withImage) object->AddComponent<quill::ui::Image>();
        auto* wave = object->AddComponent<Wave>();
        return wave;
    }
};

TEST_F(WaveTest, WithoutAnImageItSwitchesItselfOff) {
    Wave* wave = MakeWave(false);
    EXPECT_FALSE(wave->gameObject()->activeSelf());
    world.Step(0.5f);
    EXPECT_FALSE(wave->gameObject()->activeSelf());
}

TEST_F(WaveTest, FadesInOverThreeSecondsCrossesInTenAndFadesOutOverTheLastThree) {
    Wave* wave = MakeWave(true);
    EXPECT_EQ(wave->waveWidth, 300);
    EXPECT_EQ(wave->screenWidth, 2208);
    EXPECT_EQ(wave->screenHeight, 1242);
    wave->timeScale = 1;
    wave->delay = 2;
    quill::ui::Image& image = *wave->waveImage.Get();
    EXPECT_EQ(image.alpha(), 0);
    EXPECT_EQ(wave->gameObject()->transform().localPosition.x, 0);
    struct Moment {
        float at;     // seconds since the sweep's first frame
        float alpha;  // as the eases give it
        float x;
    };
    const float inCircHalf = 1 - std::sqrt(0.75f);  // InCirc at half way
    const Moment moments[] = {
        {1, 0, 0},                          // waiting
        {2 + 1.5f, inCircHalf, 1908 * 0.15f},
        {2 + 3, 1, 1908 * 0.3f},
        {2 + 5, 1, 954},
        {2 + 7, 1, 1908 * 0.7f},
        {2 + 8.5f, inCircHalf, 1908 * 0.85f},  // OutCirc half way down leaves as much as InCirc half way up
        {12 + 1, 0, 0},                     // the next loop waits again from the start
        {12 + 2 + 5, 1, 954},
    };
    float now = 0;
    world.Step(0);  // the first frame starts the sweep
    for (const Moment& m : moments) {
        while (now < m.at - 1e-4f) {
            world.Step(0.25f);
            now += 0.25f;
        }
        SCOPED_TRACE(m.at);
        EXPECT_NEAR(image.alpha(), m.alpha, 0.01f);
        EXPECT_NEAR(wave->gameObject()->transform().localPosition.x, m.x, 0.51f);
        EXPECT_EQ(wave->gameObject()->transform().localPosition.x, std::round(wave->gameObject()->transform().localPosition.x));
    }
}

}  // namespace
