#include <gtest/gtest.h>

#include "platform/device/pointer_input.h"
#include "tests/platform/ui/ui_fixture.h"

namespace quill::device {
namespace {

struct PointerTest : UiTest {
    PointerInput pointer;
    ui::Button* play = ButtonBox("Play", Layer("Lobby"), {100, 100}, {200, 100});
    std::string ups;

    PointerTest() { play->onPointerUp += [this] { ups += "up;"; }; }
};

TEST_F(PointerTest, AClickOnAButtonTapsItAndFillsTheFramesInput) {
    pointer.Down(world, {150, 150});
    ui::Input& input = ui::Input::Of(world);
    ASSERT_EQ(input.touchCount(), 1u);
    EXPECT_EQ(input.touches()[0].phase, ui::TouchPhase::Began);
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_TRUE(play->pressed());
    world.Step(1.0f / 60);
    EXPECT_EQ(input.touchCount(), 0u) << "touches last one frame";
    pointer.Move(world, {160, 150});
    pointer.Up(world, {160, 150});
    EXPECT_EQ(clicks, "Play;");
    EXPECT_EQ(ups, "up;");
    ASSERT_EQ(input.touchCount(), 2u);
    EXPECT_EQ(input.touches()[1].phase, ui::TouchPhase::Ended);
}

TEST_F(PointerTest, LiftedAwayFromTheButtonItIsLetGoWithoutTheClick) {
    pointer.Down(world, {150, 150});
    pointer.Move(world, {600, 400});
    pointer.Up(world, {600, 400});
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(ups, "up;");
    EXPECT_FALSE(play->pressed());
}

TEST_F(PointerTest, APressThatTravelsPastTheDragThresholdIsADragNotAClick) {
    struct Case {
        float travel;
        std::string clicks;
    };
    for (const Case& c : {Case{PointerInput::kDragThreshold - 1, "Play;"}, Case{PointerInput::kDragThreshold + 1, ""}}) {
        clicks.clear();
        pointer.Down(world, {110, 150});
        pointer.Move(world, {110 + c.travel, 150});
        EXPECT_EQ(play->pressed(), c.clicks != "") << c.travel;
        pointer.Move(world, {110, 150});  // back over the button before the up
        pointer.Up(world, {110, 150});
        EXPECT_EQ(clicks, c.clicks) << c.travel;
    }
}

TEST_F(PointerTest, ADownAwayFromEveryButtonPressesNothing) {
    pointer.Down(world, {600, 400});
    pointer.Up(world, {150, 150});
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(play->pressed());
}

TEST_F(PointerTest, AButtonGoneBeforeTheUpIsNotTouched) {
    pointer.Down(world, {150, 150});
    world.Destroy(play->gameObject());
    world.Step(1.0f / 60);
    pointer.Up(world, {150, 150});
    EXPECT_EQ(clicks, "");
}

}  // namespace
}  // namespace quill::device
