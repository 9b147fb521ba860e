#include "tests/lobby/overlay_bar/overlay_bar_fixture.h"

namespace Quillamor::Testing {
namespace {

// The bars frame by frame at 60 frames a second: out at once on reset, in over 2 s after a 1 s
// wait (ease-out cubic), out over 1 s (ease-in cubic).
TEST_F(OverlayBarTest, TheBarsSlideInAndOutFrameByFrame) {
    EXPECT_FLOAT_EQ(TopY(), 0);
    EXPECT_FLOAT_EQ(BottomY(), 0);
    Bar()->reset();
    EXPECT_FLOAT_EQ(TopY(), 250);
    EXPECT_FLOAT_EQ(BottomY(), -350);

    Bar()->playEntry();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(TopY(), 250);  // still waiting
    EXPECT_FLOAT_EQ(BottomY(), -350);
    StepSeconds(1.0f);  // half the move: an ease-out cubic has covered 7/8 of it
    EXPECT_NEAR(TopY(), 250.0f / 8, 3);
    EXPECT_NEAR(BottomY(), -350.0f / 8, 4);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(TopY(), 0);
    EXPECT_FLOAT_EQ(BottomY(), 0);

    Bar()->playExit();
    StepSeconds(0.5f);  // half the move: an ease-in cubic has covered 1/8 of it
    EXPECT_NEAR(TopY(), 250.0f / 8, 3);
    EXPECT_NEAR(BottomY(), -350.0f / 8, 4);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(TopY(), 250);
    EXPECT_FLOAT_EQ(BottomY(), -350);
}

// Leaving the lobby while its bars are still coming in: the exit stops the entry, so the bars
// stay out instead of sliding back in once the entry would have gone on.
TEST_F(OverlayBarTest, AnExitDuringTheEntryKeepsTheBarsOut) {
    Bar()->reset();
    Bar()->playEntry();
    StepSeconds(1.5f);
    const float midway = TopY();
    EXPECT_LT(midway, 250);
    Bar()->playExit();
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(TopY(), 250);
    EXPECT_FLOAT_EQ(BottomY(), -350);
    // A reset while the exit runs also stops it where the reset put the bars.
    Bar()->playEntry();
    StepSeconds(1.5f);
    Bar()->reset();
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(TopY(), 250);
    EXPECT_FLOAT_EQ(BottomY(), -350);
}

// In a room the lobby bottom bar goes and the top bar stands in place; back in the lobby the
// bottom bar returns refreshed.
TEST_F(OverlayBarTest, TheBottomBarSwitchesBetweenTheLobbyAndARoom) {
    Bar()->playExit();
    StepSeconds(0.3f);
    Bar()->SwitchBottomBar(false);
    StepSeconds(1.0f);
    EXPECT_FALSE(BottomBar().gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(TopY(), 0);
    log.Clear();
    Bar()->SwitchBottomBar(true);
    EXPECT_TRUE(BottomBar().gameObject()->activeSelf());
    EXPECT_NE(log.Text().find("Try to update wheel"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace Quillamor::Testing
