/*
 * Checks when routines resume, finish and stop while a test steps the world by hand. The fixture
 * gives each test a fresh world with one runner object; a test starts a routine on it, advances
 * some frames and compares the recorded steps with the expected list. Starting a routine runs its
 * body at once up to the first wait that suspends, so steps can be present before a frame has run.
 */
#include <gtest/gtest.h>

#include "platform/engine/console.h"
#include "platform/engine/world.h"

using namespace quill::engine;

namespace {

// Routines as member functions of a component, writing what they reach into `steps`.
class Runner : public Component {
    QUILL_COMPONENT(Runner)
public:
    std::vector<std::string> steps;
    int endOfFrameLoops = 0;
    // Read by both conditions in Until(), so a test steers that routine by changing the value
    // between frames.
    bool flag = false;

    Routine Seconds(float s) {
        steps.push_back("before");
        co_await WaitForSeconds{s};
        steps.push_back("after");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime{s};
        steps.push_back("realtime");
    }
    Routine Frames() {
        co_await NextFrame{};
        steps.push_back("frame1");
        co_await NextFrame{};
        steps.push_back("frame2");
    }
    Routine EndOfFrameLoop() {
        for (;;) {
            co_await EndOfFrame{};
            ++endOfFrameLoops;
        }
    }
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("until");
        co_await WaitWhile{[this] { return flag; }};
        steps.push_back("while");
    }
    Routine Child() {
        steps.push_back("child");
        co_await NextFrame{};
        steps.push_back("child done");
    }
    Routine Immediate() {
        // The body ends without suspending, which lets Parent() show that awaiting such a routine
        // carries on within the same call.
        steps.push_back("immediate");
        co_return;
    }
    Routine Parent() {
        co_await Immediate();
        steps.push_back("after immediate");
        co_await Child();
        steps.push_back("parent done");
    }
    Routine StopsItself() {
        steps.push_back("stopping");
        StopAllRoutines();
        co_await NextFrame{};
        steps.push_back("never");
    }
    Routine DeactivatesItself() {
        co_await NextFrame{};
        // The step after this call is still recorded: deactivation does not cut the running body
        // short, it keeps the routine from resuming after its next wait.
        gameObject()->SetActive(false);
        steps.push_back("deactivated");
        co_await NextFrame{};
        steps.push_back("never");
    }
};

class Waiter : public Component {
    QUILL_COMPONENT(Waiter)
public:
    bool done = false;
    Routine Wait(RoutineHandle h) {
        co_await WaitForRoutine{h};
        done = true;
    }
};

class Sentinel : public Component {
    QUILL_COMPONENT(Sentinel)
public:
    // The counter belongs to the test as well as to the routine, so it can be read after the
    // component is gone.
    Routine CountFrames(std::shared_ptr<int> resumed) {
        for (;;) {
            co_await NextFrame{};
            ++*resumed;
        }
    }
};

struct RoutineTest : ::testing::Test {
    World world;
    // Has to stay below world: members are initialised in declaration order, and this one creates
    // its object in that world.
    Runner* runner = world.CreateObject("runner")->AddComponent<Runner>();
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

}  // namespace

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndZeroSecondsMeansNextFrame) {
    runner->StartRoutine(runner->Seconds(0));
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"before"}));
    Frames(1);
    EXPECT_EQ(runner->steps.back(), "after");
}

TEST_F(RoutineTest, SecondsAreScaledAndRealtimeIsNot) {
    runner->StartRoutine(runner->Seconds(0.25f));
    runner->StartRoutine(runner->Realtime(0.25f));
    // At scale 0 the five frames add 0.5 s of real time but no scaled time, so only the 0.25 s
    // realtime wait ends.
    world.SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"before", "realtime"}));
    world.SetTimeScale(1);
    // Two frames of 0.1 s reach 0.2 s, still short of 0.25 s; the third brings 0.3 s and resumes
    // the routine.
    Frames(2);
    EXPECT_EQ(runner->steps.size(), 2u);
    Frames(1);
    EXPECT_EQ(runner->steps.back(), "after");
}

TEST_F(RoutineTest, NextFrameAndConditions) {
    runner->StartRoutine(runner->Frames());
    runner->StartRoutine(runner->Until());
    Frames(2);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame1", "frame2"}));
    runner->flag = true;
    Frames(1);
    EXPECT_EQ(runner->steps.back(), "until");
    // The routine now sits in its second wait, which holds for as long as flag stays true.
    Frames(3);
    EXPECT_EQ(runner->steps.back(), "until");
    runner->flag = false;
    Frames(1);
    EXPECT_EQ(runner->steps.back(), "while");
}

TEST_F(RoutineTest, AnEndOfFrameLoopResumesOncePerFrame) {
    runner->StartRoutine(runner->EndOfFrameLoop());
    Frames(3);
    EXPECT_EQ(runner->endOfFrameLoops, 3);
}

TEST_F(RoutineTest, AwaitingAnotherRoutine) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"immediate", "after immediate", "child"}));
    // One frame ends the wait in Child() and also carries the parent on to its end.
    Frames(1);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"immediate", "after immediate", "child", "child done",
                                                       "parent done"}));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitForRoutineByHandle) {
    RoutineHandle frames = runner->StartRoutine(runner->Frames());
    auto* waiter = world.CreateObject("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Wait(frames));
    Frames(1);
    EXPECT_FALSE(waiter->done);
    // The second frame finishes Frames(), and the waiter goes on in that same frame.
    Frames(1);
    EXPECT_TRUE(waiter->done);
    EXPECT_FALSE(world.routines().IsRunning(frames));
}

TEST_F(RoutineTest, StopByHandleAndFromInside) {
    RoutineHandle h = runner->StartRoutine(runner->Frames());
    // Frames() is suspended at its first wait here, so stopping it leaves no step behind.
    runner->StopRoutine(h);
    runner->StartRoutine(runner->StopsItself());
    Frames(3);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"stopping"}));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    runner->StartRoutine(runner->DeactivatesItself());
    Frames(3);
    // Reactivating the object does not bring the stopped routine back, so no further step appears.
    runner->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"deactivated"}));

    // A disabled component on an active object can still start a routine and have it resumed.
    runner->SetEnabled(false);
    runner->StartRoutine(runner->Frames());
    Frames(2);
    EXPECT_EQ(runner->steps.back(), "frame2");
}

TEST_F(RoutineTest, RoutineOfADestroyedObjectNeverResumes) {
    auto resumed = std::make_shared<int>(0);
    auto* sentinel = world.CreateObject("sentinel")->AddComponent<Sentinel>();
    sentinel->StartRoutine(sentinel->CountFrames(resumed));
    world.Step(0.1f);
    EXPECT_EQ(*resumed, 1);
    world.Destroy(sentinel->gameObject());
    Frames(3);  // resumes once more in the frame of the Destroy call, then never
    EXPECT_EQ(*resumed, 2);
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithALogLine) {
    runner->gameObject()->SetActive(false);
    ConsoleCapture log;
    RoutineHandle h = runner->StartRoutine(runner->Frames());
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.Contains("inactive"));
    EXPECT_TRUE(runner->steps.empty());
}
