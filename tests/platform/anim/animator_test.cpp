/*
 * Drives a state machine parsed from JSON in fixed time steps and checks its state, its normalized
 * time and the behaviour hooks that ran. Hooks write to one journal per test, so a whole sequence
 * of enters and exits can be compared at once. Parameter changes and Play take effect in the next
 * step, so the tests set something, step the world and then read. The steps are 0.25 s or 1/64 s,
 * which floats hold exactly, so times can be compared without a tolerance.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/anim/register.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"

using namespace quill;
using anim::Animator;
using anim::AnimatorController;
using anim::AnimatorStateInfo;
using Journal = std::vector<std::string>;

namespace {

// Notes enters and exits as "<state>.<hook> <normalized time>" and counts updates.
class Journaling : public anim::StateBehaviour {
    QUILL_BEHAVIOUR(Journaling)
public:
    // Static because the animator creates the behaviours from their names in the JSON, which
    // leaves a test no moment to hand them a journal. It must be set before the first enter, as
    // Note doesn't check it.
    static inline Journal* journal = nullptr;
    int updates = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Note(info, "enter"); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Note(info, "exit"); }

private:
    static void Note(const AnimatorStateInfo& info, const char* hook) {
        // %g prints at most six significant digits, so even a sign and an exponent fit in 16
        // characters. It drops trailing zeros: 0.25 is noted as "0.25" and 1.0 as "1".
        char n[16];
        std::snprintf(n, sizeof n, "%g", info.normalizedTime);
        journal->push_back(std::string(info.name) + "." + hook + " " + n);
    }
};

// Idle has no clip, so its clip count is 0, and Spin has no behaviour, so passing through it
// leaves no line in the journal. Idle leaves on a condition alone, Open and Close on their exit
// time alone.
constexpr const char* kMachine = R"({
  "defaultState": "Idle",
  "parameters": [ { "name": "open", "type": "Bool" }, { "name": "go", "type": "Trigger" },
                  { "name": "level", "type": "Int" }, { "name": "power", "type": "Float", "default": 0.5 } ],
  "states": [ { "name": "Idle", "behaviours": [ "Journaling" ] },
              { "name": "Open", "clip": "Open", "length": 1, "behaviours": [ "Journaling" ] },
              { "name": "Close", "clip": "Close", "length": 0.5, "behaviours": [ "Journaling" ] },
              { "name": "Spin", "clip": "Spin", "length": 1, "loop": true } ],
  "transitions": [
    { "from": "Idle", "to": "Open", "conditions": [ { "parameter": "open", "mode": "If" } ] },
    { "from": "Open", "to": "Close", "exitTime": 1, "duration": 0.25 },
    { "from": "Close", "to": "Idle", "exitTime": 1 },
    { "from": "Any State", "to": "Spin", "conditions": [ { "parameter": "go", "mode": "If" } ] },
    { "from": "Spin", "to": "Idle", "conditions": [ { "parameter": "level", "mode": "Greater", "threshold": 2 } ] } ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    engine::World world;
    Journal journal;
    Animator* animator = nullptr;

    // The behaviour type is registered before the controller that names it reaches the animator. A
    // machine that fails to parse stops the test here with the parser's reason.
    void SetUp() override {
        Journaling::journal = &journal;
        anim::Animation(world).behaviours().Register<Journaling>();
        std::string error;
        auto controller = AnimatorController::Parse("Doors", kMachine, &error);
        ASSERT_TRUE(controller) << error;
        animator = world.CreateObject("door")->AddComponent<Animator>();
        animator->controller = controller;
    }
    // With the default step, four frames make one second.
    void Run(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    std::string_view State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    float Time() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

}  // namespace

// The first step just enters Idle at 0. The second carries Idle to 0.25 and then takes the open
// condition, so the exit is noted at 0.25 and Open begins at 0 in that same step.
TEST_F(AnimatorTest, ConditionAndExitTimeTransitionsRunExitBeforeEnterAndNameTheCrossFade) {
    Run(1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfoCount(0), 0);
    animator->SetBool("open", true);
    Run(1);
    EXPECT_EQ(State(), "Open");
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfoCount(0), 1);
    Run(3);
    EXPECT_EQ(Time(), 0.75f);
    EXPECT_FALSE(animator->IsInTransition(0));
    Run(1);  // n reaches 1: the exit time
    EXPECT_EQ(State(), "Close");
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetAnimatorTransitionInfo(0).IsName("Open -> Close"));
    // Close is 0.5 s long, so a step of 0.25 s moves it by half: the 0.25 cross-fade is over after
    // this step, and the exit time of 1 is reached in the next.
    Run(1);
    EXPECT_FALSE(animator->IsInTransition(0));
    Run(1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(journal, (Journal{"Idle.enter 0", "Idle.exit 0.25", "Open.enter 0", "Open.exit 1", "Close.enter 0",
                                "Close.exit 1", "Idle.enter 0"}));
    EXPECT_EQ(animator->GetBehaviour<Journaling>()->updates, 1);  // the Idle one: one step before leaving
}

TEST_F(AnimatorTest, TriggerIsConsumedAndALoopingStateCountsItsPasses) {
    Run(1);
    animator->SetTrigger("go");
    Run(1);
    EXPECT_EQ(State(), "Spin");
    // Taking the transition clears the trigger. Were it still set, the transition from "Any State"
    // could pull the machine back into Spin after it had left.
    EXPECT_FALSE(animator->GetBool("go"));
    Run(10);
    EXPECT_EQ(Time(), 2.5f);  // not capped at 1
    // Greater is strict: with a threshold of 2, level 2 keeps the machine in Spin and level 3 lets
    // it go.
    animator->SetInteger("level", 2);
    Run(1);
    EXPECT_EQ(State(), "Spin");
    animator->SetInteger("level", 3);
    Run(1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator->GetFloat("power"), 0.5f);
}

TEST_F(AnimatorTest, MachineSpeedCarriesOverFromStateToState) {
    // The speed belongs to the animator and not to a state, so it must still hold in Close, which
    // is reached by a transition and not by Play.
    animator->speed = 2;
    animator->Play("Open");
    Run(1);
    Run(2);  // 2 x 0.25 x 2 = 1: on to Close
    EXPECT_EQ(State(), "Close");
    Run(1);
    EXPECT_EQ(Time(), 1.0f);  // 0.25 s x 2 / 0.5 s, not 0.5 at speed 1
}

TEST_F(AnimatorTest, PlayRestartsAtTheNextStepAndMayStartPartWay) {
    engine::ConsoleCapture console;
    animator->Play("Open");
    // One step enters Open at 0 and two more add 0.25 each, which makes 0.5.
    Run(3);
    EXPECT_EQ(Time(), 0.5f);
    animator->Play("Open");
    EXPECT_EQ(Time(), 0.5f);  // takes effect in the next step
    Run(1);
    EXPECT_EQ(Time(), 0);
    // The third argument is a normalized start time; 1.5 puts a looping state half way through its
    // second pass.
    animator->Play("Spin", 0, 1.5f);
    Run(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    EXPECT_EQ(Time(), 1.5f);
    // An unknown state or parameter is logged and the machine carries on in the state it was in.
    animator->Play("Nowhere");
    animator->SetBool("missing", true);
    Run(1);
    EXPECT_EQ(State(), "Spin");
    EXPECT_TRUE(console.Contains("no state 'Nowhere' on layer 0"));
    EXPECT_TRUE(console.Contains("parameter 'missing' does not exist"));
    // The exits are noted at 0.5 and 0, not at 0.75 and 0.25, so a pending Play replaces the state
    // before that step's time is added.
    EXPECT_EQ(journal, (Journal{"Open.enter 0", "Open.exit 0.5", "Open.enter 0", "Open.exit 0"}));
}

TEST_F(AnimatorTest, BehaviourSeesTheNinetyFivePercentMarkAtTheStepThatReachesIt) {
    // One-second clip stepped in 1/64 s: the first step at or past 0.95 of the clips playing.
    struct Case {
        float speed;
        int step;
    };
    // At speed 1 the mark lies at 0.95 x 64 = 60.8 steps, so step 61 is the first past it; at
    // speed 2 it lies at 30.4, so step 31.
    for (Case c : {Case{1, 61}, Case{2, 31}}) {
        SCOPED_TRACE(c.speed);
        animator->speed = c.speed;
        animator->Play("Open");
        Run(1, 1.0f / 64);  // the entering step
        int step = 0;
        // One clip plays in Open, so the bar is 0.95. The limit of 200 ends the loop if the time
        // never gets there, and the count then fails the check below.
        while (Time() < 0.95f * static_cast<float>(animator->GetCurrentAnimatorClipInfoCount(0)) && step < 200) {
            Run(1, 1.0f / 64);
            ++step;
        }
        EXPECT_EQ(step, c.step);
    }
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesAndReEnablingStartsOver) {
    animator->Play("Open");
    Run(2);
    world.SetTimeScale(0);
    Run(3);
    EXPECT_EQ(Time(), 0.25f);
    world.SetTimeScale(1);
    // A disabled animator keeps reporting its last time. Enabling it again drops the state it was
    // in, so the next step enters the default state Idle instead of going on in Open at 0.25.
    animator->SetEnabled(false);
    Run(2);
    EXPECT_EQ(Time(), 0.25f);
    animator->SetEnabled(true);
    EXPECT_FALSE(animator->GetBool("open"));
    Run(1);
    EXPECT_EQ(State(), "Idle");
}

// Parse gives null and a reason instead of a partly built machine. A length must be above 0
// because the step is divided by it to get the normalized time, and a transition needs an exit
// time or a condition to say when it is taken.
TEST(AnimatorController, BrokenMachinesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"[1, 2", "not a JSON object"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "two states are named 'A'"},
        {R"({"states": [{"name": "A", "length": 0}]})", "needs a length above 0"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "leads to an unknown state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "neither an exit time nor a condition"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "p"}]}]})",
         "unknown parameter 'p'"},
        {R"({"parameters": [{"name": "p", "type": "Colour"}]})", "'type' has an unknown value \"Colour\""},
        {R"({"states": [{"name": "A", "speed": "fast"}]})", "'speed' must be a number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::Parse("m", c.text, &error), nullptr) << c.text;
        // The reason is searched for inside the message, so the text around it may change without
        // breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The template names its controller "Doors", so the component type and that asset must be in the
// world before Instantiate. Both animators then share one controller, yet have behaviour objects
// of their own, so counters such as updates don't mix.
TEST_F(AnimatorTest, TemplatesCarryAnimatorsWithTheirController) {
    anim::RegisterComponents(world.registry());
    world.assets().Add(animator->controller);
    std::string error;
    auto description = engine::Template::Parse("Banner", R"({"name": "Banner", "components": [
        {"type": "Animator", "fields": {"controller": "Doors", "speed": 2}}]})", &error);
    ASSERT_TRUE(description) << error;
    auto* built = world.Instantiate(*description)->GetComponent<Animator>();
    built->Play("Open");
    Run(2);
    EXPECT_EQ(built->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_NE(built->GetBehaviour<Journaling>(), animator->GetBehaviour<Journaling>());
}
