/*
 * Checks the world's frame loop and what hangs on it: component hooks, destruction, the object
 * tree, calls by name, delayed calls, clocks and systems. Creating and activating objects runs
 * Awake and OnEnable at once, while Start, updates and the removal of destroyed objects wait for
 * World::Step. Tests therefore look at the state both before and after a step. Recorder components
 * write their hooks to a journal that is compared in order.
 */
#include <gtest/gtest.h>

#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "recorder.h"

using namespace quill::engine;
using Journal = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderAndStartWaitsForTheFrame) {
    World world;
    GameObject* object = world.CreateObject("a");
    auto* recorder = object->AddComponent<Recorder>();
    // Taken now because the recorder no longer exists when the journal is compared at the end.
    auto journal = recorder->journal;
    EXPECT_EQ(*journal, (Journal{"a.Awake", "a.OnEnable"}));  // Start never inside creation

    world.Step(0.1f);
    EXPECT_EQ(recorder->journal->back(), "a.Start");
    EXPECT_EQ(recorder->updates, 1);

    object->SetActive(false);
    world.Step(0.1f);
    EXPECT_EQ(recorder->updates, 1);
    // Switching back on runs OnEnable again but not Awake or Start. It also makes the destroy
    // below pass through OnDisable before OnDestroy.
    object->SetActive(true);
    world.Destroy(object);
    world.Step(0.1f);
    EXPECT_EQ(*journal,
              (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

// A component added under an inactive parent gets no hooks, even across a step. Activating the
// parent runs Awake and OnEnable inside SetActive, and Start follows in the next step.
TEST(Lifecycle, InactiveObjectAwakesOnFirstActivation) {
    World world;
    GameObject* parent = world.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = world.CreateObject("c", parent);
    auto* recorder = child->AddComponent<Recorder>();
    world.Step(0.1f);
    EXPECT_TRUE(recorder->journal->empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(*recorder->journal, (Journal{"c.Awake", "c.OnEnable"}));
    world.Step(0.1f);
    EXPECT_EQ(recorder->journal->back(), "c.Start");
}

TEST(Lifecycle, DisablingAComponentSkipsItsUpdates) {
    World world;
    auto* recorder = world.CreateObject("a")->AddComponent<Recorder>();
    world.Step(0.1f);
    recorder->SetEnabled(false);
    world.Step(0.1f);
    recorder->SetEnabled(true);
    world.Step(0.1f);
    // The first and third steps count; the one in between finds the component disabled.
    EXPECT_EQ(recorder->updates, 2);
    EXPECT_EQ(*recorder->journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}));
}

// Destroying the parent takes the child and its component along at the end of the step. Until then
// handles still resolve, and destroying() is how code can tell that an object is on its way out.
TEST(Destroy, ObjectStaysReadableUntilTheEndOfTheFrameThenHandlesReadNull) {
    World world;
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent);
    auto* recorder = child->AddComponent<Recorder>();
    ObjectRef parentRef = parent, childRef = child;
    Ref<Recorder> recorderRef = recorder;

    world.Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_EQ(childRef->name(), "child");
    EXPECT_TRUE(parent->destroying());

    world.Step(0.1f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_TRUE(world.Roots().empty());

    // A new object in the reused slot is not reached through the old handle.
    world.CreateObject("newcomer");
    EXPECT_FALSE(parentRef);
}

// Steps of 0.1 bring the time to 0.2, still short of 0.25, and then to 0.3, when the object goes.
TEST(Destroy, AfterSecondsOfScaledTime) {
    World world;
    ObjectRef object = world.CreateObject("a");
    world.Destroy(object.Get(), 0.25f);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_TRUE(object);
    world.Step(0.1f);
    EXPECT_FALSE(object);
}

TEST(Hierarchy, ReparentKeepsLocalOrWorldPosition) {
    World world;
    GameObject* a = world.CreateObject("a");
    a->transform().localPosition = {10, 0, 0};
    a->transform().localScale = {2, 2, 1};
    GameObject* b = world.CreateObject("b");
    b->transform().localPosition = {4, 2, 0};

    // With true the world position stays and the local one is worked out from the parent: (4 - 10)
    // / 2 = -3 and 2 / 2 = 1.
    b->SetParent(a, true);
    EXPECT_EQ(b->position(), (Vec3{4, 2, 0}));
    EXPECT_EQ(b->transform().localPosition, (Vec3{-3, 1, 0}));
    // Without the flag the local position is kept, so b moves in the world to (-3, 1, 0).
    b->SetParent(nullptr);
    EXPECT_EQ(b->position(), (Vec3{-3, 1, 0}));
    EXPECT_EQ(world.Roots().size(), 2u);
}

// Find follows names separated by slashes from the object's children downward and gives null when
// a part is missing.
TEST(Hierarchy, FindSiblingOrderAndCycleRefused) {
    World world;
    GameObject* root = world.CreateObject("root");
    GameObject* panel = world.CreateObject("Panel", root);
    GameObject* close = world.CreateObject("Close", panel);
    GameObject* other = world.CreateObject("Other", root);
    EXPECT_EQ(root->Find("Panel/Close"), close);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);

    other->SetAsFirstSibling();
    EXPECT_EQ(root->child(0), other);
    EXPECT_EQ(panel->GetSiblingIndex(), 1u);

    // close lies below root, so the request is ignored and root stays at the top.
    root->SetParent(close);  // would make a cycle
    EXPECT_EQ(root->parent(), nullptr);
}

class Bar : public Component {
    QUILL_COMPONENT(Bar)
public:
    int coins = 0;
    // Lists the methods that can be called by name, and names the base class where the lookup
    // continues.
    QUILL_METHODS(Bar, Component, {"UpdateCoin", MethodTable::Bind(&Bar::UpdateCoin)})
    void UpdateCoin() { ++coins; }
};

// Lists only its own method; UpdateCoin is reached through Bar's table.
class FancyBar : public Bar {
    QUILL_COMPONENT(FancyBar)
public:
    int levels = 0;
    QUILL_METHODS(FancyBar, Bar, {"UpdateLv", MethodTable::Bind(&FancyBar::UpdateLv)})
    void UpdateLv() { ++levels; }
};

// SendMessage returns whether a method was found, so an unknown name is no error here.
TEST(CallByName, FindsInheritedNamesAndIgnoresMissingOnes) {
    World world;
    GameObject* o = world.CreateObject("bar");
    auto* bar = o->AddComponent<FancyBar>();
    EXPECT_TRUE(o->SendMessage("UpdateCoin"));
    EXPECT_TRUE(o->SendMessage("UpdateLv"));
    EXPECT_FALSE(o->SendMessage("UpdateNothing"));
    EXPECT_EQ(bar->coins, 1);
    EXPECT_EQ(bar->levels, 1);
}

// With steps of 0.1, a delay of 0.15 runs out in the second step. Calls belonging to a destroyed
// component are dropped, lambdas included.
TEST(Invoke, RunsAfterItsDelayUnlessTheOwnerIsGone) {
    World world;
    auto* kept = world.CreateObject("kept")->AddComponent<Bar>();
    auto* gone = world.CreateObject("gone")->AddComponent<Bar>();
    kept->Invoke("UpdateCoin", 0.15f);
    gone->Invoke("UpdateCoin", 0.15f);
    int lambdaCalls = 0;
    gone->Invoke([&] { ++lambdaCalls; }, 0.15f);
    world.Destroy(gone->gameObject());
    world.Step(0.1f);
    EXPECT_EQ(kept->coins, 0);
    world.Step(0.1f);
    EXPECT_EQ(kept->coins, 1);
    EXPECT_EQ(lambdaCalls, 0);

    ConsoleCapture log;
    // The unknown name is reported to the console by Invoke itself, before a step runs.
    kept->Invoke("NoSuchMethod", 0);
    EXPECT_TRUE(log.Contains("NoSuchMethod"));
}

// At scale 0.5 a step of 0.2 advances scaled time by 0.1. At scale 0 scaled time stands still, but
// unscaled time and the frame count go on.
TEST(Time, ScaleAffectsScaledClockOnly) {
    World world;
    world.SetTimeScale(0.5f);
    world.Step(0.2f);
    EXPECT_FLOAT_EQ(world.clock().deltaTime, 0.1f);
    EXPECT_FLOAT_EQ(world.clock().unscaledDeltaTime, 0.2f);
    world.SetTimeScale(0);
    world.Step(0.2f);
    // Compared with the float 0.1f because the step was a float, and its widened value is not
    // exactly the double 0.1.
    EXPECT_DOUBLE_EQ(world.clock().time, 0.1f);
    EXPECT_NEAR(world.clock().unscaledTime, 0.4, 1e-6);
    EXPECT_EQ(world.clock().frameCount, 2);
}

// The upper bound is excluded, so Range(3, 7) gives 3 to 6, and an empty range returns its lower
// bound.
TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        int32_t x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
    // Reseeding must discard the earlier state: a has had one more Range call than b by now.
    a.Seed(1);
    b.Seed(1);
    EXPECT_EQ(a.Value(), b.Value());
}

// Appends its name to a list shared by several systems, so the list shows the order in which they
// ran. It does not own the list.
struct Phases : FrameSystem {
    std::vector<std::string>* order;
    std::string name;
    Phases(std::vector<std::string>* o, std::string n) : order(o), name(std::move(n)) {}
    void StepFrame(const FrameClock&) override { order->push_back(name); }
};

// The systems are added in a different order from the one expected, so the phase decides and not
// the registration.
TEST(FrameLoop, SystemsRunInPhaseOrder) {
    World world;
    std::vector<std::string> order;
    Phases tweens(&order, "tweens"), deliveries(&order, "deliveries"), destroy(&order, "destroy");
    world.AddSystem(FramePhase::Tweens, &tweens);
    world.AddSystem(FramePhase::Destroy, &destroy);
    world.AddSystem(FramePhase::Deliveries, &deliveries);
    world.Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"deliveries", "tweens", "destroy"}));
    world.RemoveSystem(&tweens);
    world.Step(0.1f);
    // Three entries from the first step and two from the second, after tweens was removed.
    EXPECT_EQ(order.size(), 5u);
}
