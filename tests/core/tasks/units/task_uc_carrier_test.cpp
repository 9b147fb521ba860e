#include <gtest/gtest.h>

#include <ostream>

#include "core/tasks/task_mgr.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "platform/engine/game_object.h"
#include "queue_watch.h"

using namespace quill::engine;
using Quillamor::Task::TaskUC_Carrier;

namespace {

struct CarrierWorld {
    World world;
    QueueWatch watch{world};
    int calls = 0;
    int64_t callFrame = -1;
    bool doneWhenCalled = true;

    CarrierWorld() { world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>(); }

    // "Carry" with the delay, then "Next".
    TaskUC_Carrier* HandOver(float delay) {
        auto* carrier = TaskUC_Carrier::CreateTask("Carry");
        carrier->delayOnStart = delay;
        carrier->_cb = [this, carrier] {
            ++calls;
            callFrame = world.clock().frameCount;
            doneWhenCalled = carrier->_isDone;
        };
        watch.HandOver("Carrying", {carrier, NextTask()});
        return carrier;
    }
};

struct DelayCase {
    float delayOnStart;
    float delayKept;
    int64_t framesAfterStart;  // at 64 frames a second
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << "delay " << c.delayOnStart; }
};

class CarrierDelay : public testing::TestWithParam<DelayCase> {};

// The callback runs once, after the delay and at the earliest in the frame after the start; the
// carrier ends in that frame, after its callback, and the next task starts in the frame after.
TEST_P(CarrierDelay, CallsBackAfterItsDelayThenEnds) {
    const DelayCase& c = GetParam();
    CarrierWorld scene;
    TaskUC_Carrier* carrier = scene.HandOver(c.delayOnStart);
    ASSERT_TRUE(scene.watch.StepUntil([&] { return scene.watch.QueueDone(); }));
    const int64_t start = scene.watch.StartFrame("Carry");
    ASSERT_GT(start, 0);
    EXPECT_EQ(carrier->delayOnStart, c.delayKept);
    EXPECT_EQ(scene.calls, 1);
    EXPECT_EQ(scene.callFrame, start + c.framesAfterStart);
    EXPECT_FALSE(scene.doneWhenCalled) << "the callback runs before the end";
    EXPECT_EQ(scene.watch.EndFrame("Carry"), scene.callFrame);
    EXPECT_EQ(scene.watch.StartFrame("Next"), scene.callFrame + 1);
}

INSTANTIATE_TEST_SUITE_P(Units, CarrierDelay,
                         testing::Values(DelayCase{-2, 0, 1}, DelayCase{0, 0, 1}, DelayCase{0.5f, 0.5f, 32}),
                         [](const testing::TestParamInfo<DelayCase>& info) { return "Case" + std::to_string(info.index); });

TEST(Carrier, DestroyedBeforeItsDelayItNeverCallsBackAndTheFlowGoesOn) {
    CarrierWorld scene;
    TaskUC_Carrier* carrier = scene.HandOver(1);
    ASSERT_TRUE(scene.watch.StepUntil([&] { return scene.watch.StartFrame("Carry") > 0; }));
    scene.world.Destroy(carrier->gameObject());
    for (int i = 0; i < 128; ++i) scene.watch.Step();
    EXPECT_EQ(scene.calls, 0);
    EXPECT_EQ(scene.watch.EndCount("Carry"), 0);
    EXPECT_GT(scene.watch.StartFrame("Next"), 0) << "a task whose object is gone counts as done";
}

}  // namespace
