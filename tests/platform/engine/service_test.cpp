#include <gtest/gtest.h>

#include "platform/engine/world.h"

using namespace quill::engine;

namespace {

struct Counter {
    int value = 0;
};

// Registers itself as a frame system, as input and UI services do.
struct FrameCounter final : FrameSystem {
    explicit FrameCounter(World& w) : world(w) { world.AddSystem(FramePhase::Destroy, this); }
    ~FrameCounter() override { world.RemoveSystem(this); }
    void StepFrame(const FrameClock&) override { ++frames; }
    World& world;
    int frames = 0;
};

int g_seenOnDestroy = 0;

// Reads a service while its object is destroyed with the world.
class ReadsOnDestroy : public Component {
    QUILL_COMPONENT(ReadsOnDestroy)
protected:
    void OnDestroy() override { g_seenOnDestroy = world().Service<Counter>().value; }
};

}  // namespace

TEST(Service, OnePerWorldMadeOnFirstUseAndOutlivingTheObjects) {
    {
        World world;
        world.CreateObject("a")->AddComponent<ReadsOnDestroy>();
        Counter& counter = world.Service<Counter>();
        counter.value = 7;
        EXPECT_EQ(world.Service<Counter>().value, 7);
        World other;
        EXPECT_EQ(other.Service<Counter>().value, 0);

        FrameCounter& frames = world.Service<FrameCounter>();
        world.Step(0.1f);
        world.Step(0.1f);
        EXPECT_EQ(frames.frames, 2);
        EXPECT_EQ(&frames.world, &world);
    }
    EXPECT_EQ(g_seenOnDestroy, 7);  // the same service, still alive while the objects went
}
