#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/world.h"

using namespace quill::engine;

namespace {

// Counts its fixed-rate steps, and notes whether each came before the frame's Update.
class FixedCounter : public Component {
    QUILL_COMPONENT(FixedCounter)
public:
    int steps = 0;
    int updates = 0;
    std::vector<std::string> order;

protected:
    void Update() override {
        ++updates;
        order.push_back("Update");
    }
    void FixedUpdate() override {
        ++steps;
        order.push_back("Fixed");
    }
};

struct Case {
    const char* name;
    float step;       // the fixed step's length
    float timeScale;
    float dt;         // each frame's unscaled length
    int frames;
    int expectedSteps;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class FixedStep : public ::testing::TestWithParam<Case> {};

// Binary fractions where the sums must come out exact, so that no step is lost or gained to
// rounding.
INSTANTIATE_TEST_SUITE_P(
    Rates, FixedStep,
    ::testing::Values(Case{"OneAFrameAtTheStepsOwnRate", 0.02f, 1, 0.02f, 50, 50},
                      Case{"OneEveryOtherFrameAtTwiceTheRate", 0.02f, 1, 0.01f, 50, 25},
                      Case{"SeveralInOneLongFrame", 0.0625f, 1, 0.25f, 4, 16},
                      Case{"ScaledTimeHalvesThem", 0.125f, 0.5f, 0.25f, 8, 8},
                      Case{"NoneAtTimeScaleZero", 0.02f, 0, 0.02f, 100, 0},
                      Case{"ALongStallRunsAtMostAThirdOfASecond", 0.0625f, 1, 10, 1, 5},
                      Case{"AStepSetLonger", 0.25f, 1, 0.0625f, 16, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FixedStep, StepsFollowTheScaledClock) {
    const Case& c = GetParam();
    World world;
    world.SetFixedDeltaTime(c.step);
    world.SetTimeScale(c.timeScale);
    auto* counter = world.CreateObject("c")->AddComponent<FixedCounter>();
    for (int frame = 0; frame < c.frames; ++frame) world.Step(c.dt);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    EXPECT_EQ(counter->updates, c.frames);
    EXPECT_LE(world.clock().fixedTime, world.clock().time);
}

TEST(FixedStepOrder, AStartedComponentStepsBeforeItsUpdateAndAnInactiveOneNotAtAll) {
    World world;
    EXPECT_FLOAT_EQ(world.clock().fixedDeltaTime, 0.02f) << "the default step";
    auto* counter = world.CreateObject("c")->AddComponent<FixedCounter>();
    auto* asleep = world.CreateObject("s")->AddComponent<FixedCounter>();
    world.Step(0.02f);
    EXPECT_EQ(counter->order, (std::vector<std::string>{"Fixed", "Update"}));
    asleep->gameObject()->SetActive(false);
    world.Step(0.02f);
    EXPECT_EQ(asleep->steps, 1);
    asleep->SetEnabled(false);
    asleep->gameObject()->SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(asleep->steps, 1) << "a disabled component takes no step";
    EXPECT_EQ(counter->steps, 3);
}

TEST(FixedStepOrder, AStepThatIsNotPositiveIsRefused) {
    World world;
    world.SetFixedDeltaTime(0);
    world.SetFixedDeltaTime(-1);
    EXPECT_FLOAT_EQ(world.clock().fixedDeltaTime, 0.02f);
    auto* counter = world.CreateObject("c")->AddComponent<FixedCounter>();
    world.Step(0.02f);
    EXPECT_EQ(counter->steps, 1);
}

}  // namespace
