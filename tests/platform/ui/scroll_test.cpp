#include "platform/ui/canvas_updater.h"
#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace quill::engine;
using namespace quill::ui;

namespace {

// A 200 x 100 view onto 600 x 300 content (400 x 200 of it hidden).
struct ScrollTest : UiTest {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> reported;

    void SetUp() override {
        GameObject* view = Box("View", Layer("Layer"), {100, 100}, {200, 100});
        content = Box("Content", view, {0, 0}, {600, 300})->GetComponent<RectTransform>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->onValueChanged += [this](Vec2 p) { reported.push_back(p); };
    }
};

}  // namespace

TEST_F(ScrollTest, NormalizedPositionMovesTheContentWithinZeroToOne) {
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0}));  // the content's lower-left corner shows

    struct Step {
        Vec2 set, expect, contentCorner;
    };
    // The content moves against the position by its share of the hidden 400 x 200: (0.5, 0.25)
    // shifts it by 200 and 50, from (100, 100) to (-100, 50).
    for (const Step& s : std::initializer_list<Step>{
             {{0.5f, 0.25f}, {0.5f, 0.25f}, {-100, 50}},
             {{1, 1}, {1, 1}, {-300, -100}},
             {{-3, 7}, {0, 1}, {100, -100}},  // clamped
         }) {
        scroll->SetNormalizedPosition(s.set);
        EXPECT_EQ(scroll->normalizedPosition(), s.expect);
        EXPECT_EQ(content->screenRect().min, s.contentCorner);
    }
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(1);  // no change, no report

    // Five sets, four reports: the clamped one reports (0, 1) rather than the values passed in,
    // and the repeated 1 adds nothing.
    EXPECT_EQ(reported, (std::vector<Vec2>{{0.5f, 0.25f}, {1, 1}, {0, 1}, {0.25f, 1}}));
}

TEST_F(ScrollTest, ContentThatFitsDoesNotScroll) {
    // Smaller than the view on both axes, so no hidden length is left to scroll over or divide by.
    content->sizeDelta = {150, 80};
    scroll->SetNormalizedPosition({1, 1});
    EXPECT_EQ(content->screenRect().min, (Vec2{100, 100}));
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0}));
    EXPECT_TRUE(reported.empty());

    scroll->content = nullptr;  // a view without content reads 0 and moves nothing
    scroll->SetNormalizedPosition({1, 1});
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0}));
}

namespace {

// The same view, taking taps, with a cover from another layer over its right half.
struct DragTest : ScrollTest {
    void SetUp() override {
        ScrollTest::SetUp();
        scroll->gameObject()->AddComponent<Image>();
        Box("Cover", Layer("Popup", 1), {200, 100}, {100, 100})->AddComponent<Image>();
    }

    void Finger(Vec2 at, TouchPhase phase) {
        Input::Of(world).AddTouch({0, at, phase});
        world.Step(1.0f / 60);
    }
};

}  // namespace

TEST_F(DragTest, AFingerOnTheViewDragsTheContentWithinItsEnds) {
    UpdateCanvases(world);
    Finger({150, 150}, TouchPhase::Began);
    EXPECT_TRUE(scroll->dragging());
    Finger({50, 130}, TouchPhase::Moved);  // 100 of 400 hidden pixels left, 20 of 200 down
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.1f);
    Finger({-1000, 130}, TouchPhase::Moved);  // far past the right end
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    Finger({-1000, 130}, TouchPhase::Ended);
    EXPECT_FALSE(scroll->dragging());
    Finger({0, 0}, TouchPhase::Moved);  // a lifted finger drags nothing
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);

    scroll->vertical = false;  // an axis switched off stays where it is
    Finger({150, 150}, TouchPhase::Began);
    Finger({250, 250}, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.75f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.1f);
}

TEST_F(DragTest, AFingerOnWhatCoversTheViewOrOutsideItDragsNothing) {
    UpdateCanvases(world);
    for (Vec2 at : {Vec2{250, 150}, Vec2{500, 400}}) {
        Finger(at, TouchPhase::Began);
        Finger({at.x - 100, at.y}, TouchPhase::Moved);
        EXPECT_FALSE(scroll->dragging());
        EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0}));
        Finger({at.x - 100, at.y}, TouchPhase::Ended);
    }
}
