/*
 * Checks how a RectTransform turns anchors, pivot, size and position into a rect on the screen. A
 * table covers the plain geometry, and two further tests cover moves made through the local
 * position and scaling by parents and the CanvasScaler. Screen rects are computed when read, while
 * the object's local position is written back by UpdateCanvases or at the frame's end.
 */
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/canvas_updater.h"
#include "ui_fixture.h"

using namespace quill::engine;
using namespace quill::ui;

namespace {

struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect screen;  // inside a 400 x 200 parent whose lower-left corner is at (100, 50)
};
void PrintTo(const RectCase& c, std::ostream* out) { *out << c.name; }


// For the top-right case the anchor is the parent's corner (500, 250). Moving by (-10, -5) puts
// the pivot at (490, 245), and taking off the full 40 x 20 gives (450, 225). For the margins case
// the size is 400 - 20 by 200 - 10, centred on (300, 150), so it starts at (110, 55).
const RectCase kRectCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {{280, 140}, {40, 20}}},
    {"pivot at a corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {0, 0}, {{300, 150}, {40, 20}}},
    {"top-right corner, moved in", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-10, -5}, {{450, 225}, {40, 20}}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {{110, 55}, {380, 190}}},
    {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {{100, 220}, {400, 30}}},
};

struct RectGeometry : UiTest, ::testing::WithParamInterface<RectCase> {};

}  // namespace

TEST_P(RectGeometry, PlacesTheRectFromAnchorsPivotAndSize) {
    const RectCase& c = GetParam();
    GameObject* parent = Box("Parent", Layer("Layer"), {100, 50}, {400, 200});
    // Made without Box, which would set the anchors and pivot to the lower-left corner.
    auto* rect = world.CreateObject("Child", parent)->AddComponent<RectTransform>();
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    rect->sizeDelta = c.sizeDelta;
    rect->anchoredPosition = c.anchoredPosition;
    EXPECT_EQ(rect->screenRect(), c.screen);
    EXPECT_EQ(rect->rect().size, c.screen.size);
    // The object's world position is its pivot on the screen.
    Vec3 world = rect->gameObject()->position();
    Vec2 pivot = c.screen.min + Scale(c.screen.size, c.pivot);
    EXPECT_FLOAT_EQ(world.x, pivot.x);
    EXPECT_FLOAT_EQ(world.y, pivot.y);
}

// CaseName turns spaces and punctuation into underscores, as test names require, so two cases must
// differ in more than those.
INSTANTIATE_TEST_SUITE_P(Cases, RectGeometry, ::testing::ValuesIn(kRectCases), CaseName<::testing::TestParamInfo<RectCase>>);

TEST_F(UiTest, AMoveOfTheLocalPositionCarriesIntoTheAnchoredPosition) {
    GameObject* bar = Box("Bar", Layer("Layer"), {10, 10}, {100, 20});
    auto* rect = bar->GetComponent<RectTransform>();
    // Brings the local position in line with the anchored (10, 10) first, so the 30 added below
    // counts from there and gives 40.
    UpdateCanvases(world);
    bar->transform().localPosition.y += 30;  // as a slide-in tween moves it
    EXPECT_EQ(rect->screenRect().min, (Vec2{10, 40}));
    EXPECT_EQ(rect->anchoredPosition, (Vec2{10, 40}));
    rect->anchoredPosition = {0, 0};
    world.Step(0.1f);  // the frame's end writes the local position back
    EXPECT_EQ(bar->position().x, 0);
    EXPECT_EQ(bar->position().y, 0);
}

TEST_F(UiTest, ScaleOfParentsAndTheCanvasScalerScalesRects) {
    GameObject* layer = Layer("Layer");
    auto* scaler = layer->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // Width and height both give a factor of 0.5, so the result does not depend on which of them
    // the scaler matches.
    scaler->referenceResolution = {2000, 1000};  // the screen is half of it
    GameObject* panel = Box("Panel", layer, {100, 100}, {200, 200});
    panel->transform().localScale = {2, 1, 1};
    auto* icon = Box("Icon", panel, {10, 10}, {20, 20})->GetComponent<RectTransform>();

    EXPECT_FLOAT_EQ(layer->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    EXPECT_EQ(layer->GetComponent<RectTransform>()->rect().size, (Vec2{2000, 1000}));
    // Panel at canvas (100, 100) is screen (50, 50); Icon 10 canvas units in, doubled across.
    EXPECT_EQ(icon->screenRect(), (Rect{{60, 55}, {20, 10}}));

    scaler->referenceResolution = {0, 1000};  // a bad reference falls back to 1
    EXPECT_FLOAT_EQ(layer->GetComponent<Canvas>()->scaleFactor(), 1);
}
