/*
 * Checks which button a tap reaches and what stops it. Tap, Press and Release start from a given
 * button, while TapAt starts from a screen point and finds the topmost graphic there. The table of
 * blocked paths expects both routes to agree, and the later tests cover holding, overlapping
 * canvases, covering graphics and nested canvases. Clicked names add up in the fixture's clicks
 * string, so its order and length show which taps got through.
 */
#include "platform/engine/console.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_path.h"
#include "platform/ui/raycast.h"
#include "platform/ui/tap.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace quill::engine;
using namespace quill::ui;

namespace {

// Layer (canvas, raycaster) > Panel (group) > Row (raycaster) > Play (image, button).
struct Tree {
    GameObject* layer;
    GameObject* panel;
    GameObject* row;
    Button* play;
};

// The block function changes a freshly built tree. It is a plain function pointer, so the lambdas
// in the table cannot capture and must reach everything through the Tree.
struct BlockCase {
    const char* name;
    void (*block)(Tree&);
    const char* reason;  // empty: the tap reaches the button
};
void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }


// The reasons are compared word for word with Describe and with the console message, so rewording
// one there means changing it here.
const BlockCase kBlockCases[] = {
    {"open", [](Tree&) {}, ""},
    {"layer raycaster off", [](Tree& t) { t.layer->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, "raycaster off"},
    {"subtree raycaster off", [](Tree& t) { t.row->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, "raycaster off"},
    {"not interactable", [](Tree& t) { t.play->interactable = false; }, "not interactable"},
    {"button disabled", [](Tree& t) { t.play->SetEnabled(false); }, "disabled"},
    {"parent inactive", [](Tree& t) { t.panel->SetActive(false); }, "inactive"},
    {"group not interactable", [](Tree& t) { t.panel->AddComponent<CanvasGroup>()->interactable = false; }, "group not interactable"},
    {"group lets taps through", [](Tree& t) { t.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "group lets taps through"},
    {"canvas disabled", [](Tree& t) { t.layer->GetComponent<Canvas>()->SetEnabled(false); }, "not on a shown canvas"},
    {"no raycaster",
     [](Tree& t) {
         World& world = t.layer->world();
         // Both raycasters have to go, as either one left would still lie on the button's path.
         // The step of length 0 then gives the world a frame before the taps.
         world.Destroy(t.layer->GetComponent<GraphicRaycaster>());
         world.Destroy(t.row->GetComponent<GraphicRaycaster>());
         world.Step(0);
     },
     "no raycaster"},
    {"a group below the button's panel ignores the one above",
     [](Tree& t) {
         t.panel->AddComponent<CanvasGroup>()->interactable = false;
         // Panel's group still says not interactable, but Row's group lies nearer to the button
         // and cuts it off, so the tap goes through.
         t.row->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
     },
     ""},
};

struct TapBlocking : UiTest, ::testing::WithParamInterface<BlockCase> {
    Tree Build() {
        Tree t;
        t.layer = Layer("Layer");
        t.panel = Box("Panel", t.layer, {0, 0}, {500, 500});
        t.row = Box("Row", t.panel, {0, 0}, {500, 200});
        t.row->AddComponent<GraphicRaycaster>();
        // Play covers (10, 10) to (110, 60) on the screen, since its parents all start at the
        // corner. The tap at (50, 30) relies on that.
        t.play = ButtonBox("Play", t.row, {10, 10}, {100, 50});
        return t;
    }
};

}  // namespace

TEST_P(TapBlocking, ReachesTheButtonOnlyThroughAnOpenPath) {
    const BlockCase& c = GetParam();
    Tree tree = Build();
    int downs = 0, ups = 0;
    tree.play->onPointerDown += [&] { ++downs; };
    tree.play->onPointerUp += [&] { ++ups; };
    c.block(tree);
    bool reaches = std::string(c.reason).empty();
    ConsoleCapture console;

    EXPECT_EQ(Tap(*tree.play), reaches);
    EXPECT_EQ(TapAt(world, {50, 30}), reaches);  // the point inside Play's rect
    EXPECT_EQ(clicks, reaches ? "Play;Play;" : "");
    EXPECT_EQ(downs, reaches ? 2 : 0);
    // A blocked press must send no pointer-up either; an open path gives one down and one up for
    // each of the two taps.
    EXPECT_EQ(ups, downs);
    if (!reaches) {
        EXPECT_EQ(Describe(WhyBlocked(*tree.play)), c.reason);
        EXPECT_TRUE(console.Contains(std::string("Press on 'Play' did nothing: ") + c.reason)) << console.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TapBlocking, ::testing::ValuesIn(kBlockCases), CaseName<::testing::TestParamInfo<BlockCase>>);

TEST_F(UiTest, ReleaseClicksOnlyWhenTheTapStillReachesTheButton) {
    GameObject* layer = Layer("Layer");
    Button* spin = ButtonBox("Spin", layer);
    int ups = 0;
    spin->onPointerUp += [&] { ++ups; };

    ASSERT_TRUE(Press(*spin));
    EXPECT_TRUE(spin->pressed());
    world.Step(0.5f);  // held over frames
    layer->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    // The path is checked again on release, so a press that began on an open path can still end
    // without a click.
    EXPECT_FALSE(Release(*spin));
    EXPECT_EQ(ups, 1);  // the finger still left the button
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(Release(*spin));  // nothing pressed any more
    EXPECT_EQ(ups, 1);

    layer->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    ASSERT_TRUE(Press(*spin));
    spin->gameObject()->SetActive(false);  // the screen closed under the finger
    // Button and raycaster are both on again here, so the failed release can only mean that
    // deactivating dropped the press.
    spin->gameObject()->SetActive(true);
    EXPECT_FALSE(Release(*spin));
    EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, TapAtPicksTheTopmostBySortOrderThenSiblingOrder) {
    // Popups sorts over Lobby though it comes first in the hierarchy.
    GameObject* popups = Layer("Popups", 10);
    GameObject* lobby = Layer("Lobby", 0);
    ButtonBox("Behind", lobby, {0, 0}, {300, 300});
    ButtonBox("Early", popups, {0, 0}, {200, 200});
    ButtonBox("Late", popups, {100, 100}, {200, 200});

    struct Point {
        Vec2 at;
        const char* clicked;
    };
    // At (150, 150) the three buttons overlap: Popups beats Lobby by order, and Late beats Early
    // as the later sibling. At (290, 50) only Behind is left.
    for (const Point& p : std::initializer_list<Point>{
             {{50, 50}, "Early;"}, {{150, 150}, "Late;"}, {{250, 250}, "Late;"}, {{290, 50}, "Behind;"}, {{600, 400}, ""}}) {
        clicks.clear();
        TapAt(world, p.at);
        EXPECT_EQ(clicks, p.clicked) << p.at.x << "," << p.at.y;
    }

    // With the popup layer's input off, taps fall through to the lobby.
    popups->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    clicks.clear();
    EXPECT_TRUE(TapAt(world, {150, 150}));
    EXPECT_EQ(clicks, "Behind;");
}

TEST_F(UiTest, AGraphicOnTopBlocksUnlessItIsNoTapTarget) {
    GameObject* layer = Layer("Layer");
    Button* buy = ButtonBox("Buy", layer, {0, 0}, {200, 100});
    auto* label = Box("Label", buy->gameObject(), {0, 0}, {200, 100})->AddComponent<Text>();
    label->text = "Buy";
    // As a later sibling Shade lies over Buy, but only over its left half. That is why x = 50 is
    // blocked and x = 150 is not.
    auto* shade = Box("Shade", layer, {0, 0}, {100, 100})->AddComponent<Image>();

    EXPECT_FALSE(TapAt(world, {50, 50}));  // the shade lies over the button
    EXPECT_EQ(GraphicAt(world, {50, 50}), shade);
    EXPECT_TRUE(TapAt(world, {150, 50}));  // the label is the button's own
    EXPECT_EQ(GraphicAt(world, {150, 50}), label);
    shade->raycastTarget = false;
    EXPECT_TRUE(TapAt(world, {50, 50}));
    EXPECT_EQ(clicks, "Buy;Buy;");
}

TEST_F(UiTest, ANestedCanvasThatOverridesSortingDrawsInItsOwnPlace) {
    GameObject* layer = Layer("Layer", 0);
    GameObject* over = Layer("Over", 5);
    ButtonBox("OverButton", over);
    GameObject* badge = Box("Badge", layer, {0, 0}, {100, 100});
    // Without overrideSorting this 9 has no effect. The buttons share one area, so the order alone
    // decides: 0 loses to Over's 5, and once overriding is on, 9 wins. Badge has no raycaster of
    // its own and relies on the layer's.
    badge->AddComponent<Canvas>()->sortingOrder = 9;
    ButtonBox("BadgeButton", badge);

    TapAt(world, {50, 50});
    EXPECT_EQ(clicks, "OverButton;");  // the badge's canvas draws in its layer's order, 0
    badge->GetComponent<Canvas>()->overrideSorting = true;
    TapAt(world, {50, 50});
    EXPECT_EQ(clicks, "OverButton;BadgeButton;");
}
