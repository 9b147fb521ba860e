#include "platform/ui/canvas_updater.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/linear_layout_group.h"
#include "ui_fixture.h"

using namespace quill::engine;
using namespace quill::ui;

namespace {

// A 400 x 300 group at the screen's corner, padding 10 left, 20 right, 5 top, 15 bottom, with
// children A (50 x 20), B (inactive) and C (70 x 30); grids get two more children.
struct LayoutCase {
    const char* name;
    LayoutGroup* (*make)(GameObject&);
    TextAnchor alignment;
    std::vector<Vec2> corners;  // lower-left corners of the active children, in order
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }


// Linear groups space their children 10 apart.
LayoutGroup* Row(GameObject& o) {
    auto* row = o.AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    return row;
}
LayoutGroup* Column(GameObject& o) {
    auto* column = o.AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    return column;
}
// Two columns of 50 x 40 cells, 10 apart across and 5 down.
LayoutGroup* TwoColumns(GameObject& o) {
    auto* grid = o.AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 40};
    grid->spacing = {10, 5};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    return grid;
}
// As many cells as fit, filled column first from the lower-right corner.
LayoutGroup* FromLowerRight(GameObject& o) {
    auto* grid = static_cast<GridLayoutGroup*>(TwoColumns(o));
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    return grid;
}

const LayoutCase kLayoutCases[] = {
    {"row upper left", Row, TextAnchor::UpperLeft, {{10, 275}, {70, 265}}},
    {"row middle centre", Row, TextAnchor::MiddleCenter, {{130, 145}, {190, 140}}},
    {"row lower right", Row, TextAnchor::LowerRight, {{250, 15}, {310, 15}}},
    {"column upper left", Column, TextAnchor::UpperLeft, {{10, 275}, {10, 235}}},
    {"column middle centre", Column, TextAnchor::MiddleCenter, {{170, 165}, {160, 125}}},
    {"column lower right", Column, TextAnchor::LowerRight, {{330, 55}, {310, 15}}},
    {"grid of two columns", TwoColumns, TextAnchor::UpperLeft, {{10, 255}, {70, 255}, {10, 210}, {70, 210}, {10, 165}}},
    {"flexible grid from the lower right", FromLowerRight, TextAnchor::MiddleCenter,
     {{170, 45}, {170, 90}, {170, 135}, {170, 180}, {170, 225}}},
};

struct Layouts : UiTest, ::testing::WithParamInterface<LayoutCase> {};

}  // namespace

TEST_P(Layouts, PlaceActiveChildrenWithPaddingSpacingAndAlignment) {
    const LayoutCase& c = GetParam();
    GameObject* group = Box("Group", Layer("Layer"), {0, 0}, {400, 300});
    LayoutGroup* layout = c.make(*group);
    layout->padding = {10, 20, 5, 15};
    layout->childAlignment = c.alignment;
    Box("A", group, {999, 999}, {50, 20});
    Box("B", group, {999, 999}, {80, 80})->SetActive(false);
    Box("C", group, {999, 999}, {70, 30});
    for (size_t i = 2; i < c.corners.size(); ++i) Box("More", group);

    world.Step(0.1f);  // layouts run at the frame's end

    std::vector<Vec2> corners;
    for (GameObject* child : group->children())
        if (child->activeSelf()) corners.push_back(child->GetComponent<RectTransform>()->screenRect().min);
    EXPECT_EQ(corners, c.corners);
    EXPECT_EQ(group->Find("B")->GetComponent<RectTransform>()->anchoredPosition, (Vec2{999, 999}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Layouts, ::testing::ValuesIn(kLayoutCases), CaseName<::testing::TestParamInfo<LayoutCase>>);

TEST_F(UiTest, FittersSizeToTheirLayoutsDeepestFirstAndFollowNewChildren) {
    // Content (column) > Row1 (row of two 30 x 30, 5 apart), Row2 (row of one 40 x 50).
    GameObject* content = Box("Content", Layer("Layer"));
    content->AddComponent<VerticalLayoutGroup>();
    auto fit = [](GameObject* o) {
        auto* fitter = o->AddComponent<ContentSizeFitter>();
        fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    };
    fit(content);
    GameObject* row1 = Box("Row1", content);
    row1->AddComponent<HorizontalLayoutGroup>()->spacing = 5;
    fit(row1);
    Box("a", row1, {}, {30, 30});
    Box("b", row1, {}, {30, 30});
    GameObject* row2 = Box("Row2", content);
    row2->AddComponent<HorizontalLayoutGroup>();
    fit(row2);
    Box("c", row2, {}, {40, 50});
    GameObject* late = Box("late", row2, {}, {40, 10});
    late->SetActive(false);

    UpdateCanvases(world);
    auto* rect = content->GetComponent<RectTransform>();
    EXPECT_EQ(rect->sizeDelta, (Vec2{65, 80}));
    EXPECT_EQ(row2->GetComponent<RectTransform>()->screenRect().min, (Vec2{0, 0}));  // under Row1, at the bottom

    late->SetActive(true);
    world.Step(0.1f);
    EXPECT_EQ(rect->sizeDelta, (Vec2{80, 80}));
    EXPECT_EQ(late->GetComponent<RectTransform>()->screenRect().min, (Vec2{40, 40}));  // beside c, at the top
}
