/*
 * A small component records what Input reports during its Update, and the test compares the record
 * of three frames. Touches and the mouse-down are fed in between steps and must be seen in just
 * one frame. A second test feeds in bad screen sizes.
 */
#include "platform/engine/console.h"
#include "ui_fixture.h"

using namespace quill::engine;
using namespace quill::ui;

namespace {

// Notes the touches and the mouse-down it sees in each Update, as a click effect reads them.
class TouchReader : public Component {
    QUILL_COMPONENT(TouchReader)
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        const Input& input = Input::Of(world());
        std::string frame = std::to_string(input.touchCount()) + (input.mouseButtonDown() ? " down" : "");
        for (const Touch& t : input.touches()) frame += " " + std::to_string(static_cast<int>(t.position.x));
        seen.push_back(frame);
    }
};

}  // namespace

TEST_F(UiTest, TouchesAndMouseDownLastOneFrame) {
    auto* reader = world.CreateObject("Effects")->AddComponent<TouchReader>();
    Input& input = Input::Of(world);
    world.Step(0.1f);  // the reader starts

    input.AddTouch({0, {120, 40}, TouchPhase::Began});
    input.AddTouch({1, {300, 80}, TouchPhase::Moved});
    input.PressMouse({5, 6});
    world.Step(0.1f);
    world.Step(0.1f);

    // One entry per step: nothing yet, then both touches with their x values and the mouse-down,
    // then nothing again although no release was sent.
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"0", "2 down 120 300", "0"}));
    EXPECT_EQ(input.mousePosition(), (Vec2{5, 6}));  // the pointer stays where it was
}

TEST_F(UiTest, ScreenSizeRefusesSizesBelowOnePixel) {
    ConsoleCapture console;
    Input& input = Input::Of(world);
    input.SetScreenSize({0, 500});
    // The height is valid in both calls, yet the size is refused as a whole and the fixture's 1000
    // x 500 stays.
    input.SetScreenSize({std::nanf(""), 500});
    EXPECT_EQ(input.screenSize(), (Vec2{1000, 500}));
    EXPECT_EQ(console.Count("refused"), 2u);
}
