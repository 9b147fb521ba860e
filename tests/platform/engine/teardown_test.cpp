/*
 * Checks what still runs, and what must not, while components, objects, scenes, timers and
 * delegates are being removed. Small components start routines, spawn objects or wait from inside
 * the critical moment, and each test then steps the world, because a destroy is carried out during
 * a frame and not in the call that asks for it. Two tests at the end cover how copies and bundle
 * templates are built.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/console.h"
#include "platform/engine/delegate.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"

using namespace quill::engine;

// What a component does while it, its object or its scene goes away.
namespace {

class FadeOnDisable : public Component {
    QUILL_COMPONENT(FadeOnDisable)
public:
    Routine Fade() { co_await NextFrame{}; }

protected:
    void OnDisable() override { StartRoutine(Fade()); }
    void OnDestroy() override { StartRoutine(Fade()); }
};

class SpawnOnDestroy : public Component {
    QUILL_COMPONENT(SpawnOnDestroy)
public:
    // Points at a reference owned by the test and must be set before the object goes, since
    // OnDestroy() writes through it.
    ObjectRef* spawned = nullptr;

protected:
    void OnDestroy() override { *spawned = world().CreateObject("effect", gameObject()->parent()); }
};

class Looper : public Component {
    QUILL_COMPONENT(Looper)
public:
    bool resumed = false;
    Routine Forever() {
        // Does not end by itself, so a routine waiting for it can go on only once it is stopped.
        for (;;) co_await NextFrame{};
    }
    Routine WaitFor(RoutineHandle h) {
        co_await WaitForRoutine{h};
        resumed = true;
    }
};

class Speaker : public Component {
    QUILL_COMPONENT(Speaker)
public:
    int32_t id = 0;
    void Fields(FieldVisitor& v) override { v("id", id); }
};

class Wiring : public Component {
    QUILL_COMPONENT(Wiring)
public:
    Ref<Speaker> target;
    void Fields(FieldVisitor& v) override { v("target", target); }
};

}  // namespace

TEST(Teardown, NoRoutineStartsFromTheHooksOfAComponentThatGoes) {
    World world;
    auto* c = world.CreateObject("o")->AddComponent<FadeOnDisable>();
    world.Step(0.1f);
    ConsoleCapture log;
    world.Destroy(c);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(world.routines().RunningCount(), 0u);
    // Destroying the component runs OnDisable() and OnDestroy(); both try to start Fade(), and
    // each refused start logs one line.
    EXPECT_EQ(log.Count("being destroyed"), 2u);
}

TEST(Teardown, AChildMadeUnderAParentThatGoesGoesWithIt) {
    World world;
    ObjectRef spawned;
    GameObject* parent = world.CreateObject("parent");
    world.CreateObject("child", parent)->AddComponent<SpawnOnDestroy>()->spawned = &spawned;
    world.Step(0.1f);
    world.Destroy(parent);
    world.Step(0.1f);
    EXPECT_FALSE(spawned);
    EXPECT_TRUE(world.Roots().empty());
}

TEST(Teardown, AWaiterGoesOnInTheNextFrameWhenTheRoutineItWaitsForIsStopped) {
    World world;
    auto* queue = world.CreateObject("queue")->AddComponent<Looper>();
    GameObject* popup = world.CreateObject("popup");
    auto* shown = popup->AddComponent<Looper>();
    RoutineHandle show = shown->StartRoutine(shown->Forever());
    queue->StartRoutine(queue->WaitFor(show));
    world.Step(0.1f);
    world.Destroy(popup);
    // This frame destroys the popup and stops its routine; the waiter is released one frame later.
    world.Step(0.1f);
    EXPECT_FALSE(queue->resumed);
    world.Step(0.1f);
    EXPECT_TRUE(queue->resumed);
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST(Teardown, CancelInvokeFromATimerCancelsTimersDueInTheSamePass) {
    World world;
    auto* c = world.CreateObject("o")->AddComponent<Looper>();
    int second = 0;
    // Both timers are due at 0.1 s, so the single 0.2 s step finds them in one pass. The first one
    // cancels the second although its time has already come.
    c->Invoke([c] { c->CancelInvoke(); }, 0.1f);
    c->Invoke([&] { ++second; }, 0.1f);
    world.Step(0.2f);
    EXPECT_EQ(second, 0);
}

TEST(Teardown, ADelegateMayBeDestroyedByItsOwnCallback) {
    struct Holder {
        Delegate<> changed;
    };
    auto holder = std::make_unique<Holder>();
    int calls = 0;
    holder->changed += [&] {
        // Counted before the reset, because the reset destroys the delegate that holds this
        // callback.
        ++calls;
        holder.reset();
    };
    holder->changed();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(holder, nullptr);
}

TEST(Teardown, ASceneUnloadedAndLoadedInOneFrameComesBackFresh) {
    World world;
    world.assets().Add(std::make_shared<Template>("scene_InGame", nlohmann::json{{"name", "x"}}));
    world.scenes().LoadAdditive("scene_InGame");
    world.Step(0.1f);
    GameObject* first = world.scenes().Root("scene_InGame");
    ASSERT_NE(first, nullptr);
    // The plain pointer cannot be checked once its object is destroyed, whereas the reference then
    // reads as empty.
    ObjectRef firstRef = first;
    // The unload has to be requested first, since loading a scene that is still loaded fails.
    auto unload = world.scenes().Unload("scene_InGame");
    auto load = world.scenes().LoadAdditive("scene_InGame");
    for (int i = 0; i < 3; ++i) world.Step(0.1f);
    EXPECT_TRUE(unload->succeeded);
    EXPECT_TRUE(load->succeeded);
    EXPECT_FALSE(firstRef);
    EXPECT_NE(world.scenes().Root("scene_InGame"), nullptr);
}

TEST(Teardown, ACopyKeepsWhichComponentOfATypeAReferenceNames) {
    World world;
    world.registry().Register<Speaker>();
    world.registry().Register<Wiring>();
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Speaker>()->id = 1;
    auto* second = o->AddComponent<Speaker>();
    second->id = 2;
    // Names the second of two speakers. A copy that kept only the object and the type would find
    // the first one, with id 1.
    o->AddComponent<Wiring>()->target = second;
    GameObject* copy = world.Instantiate(*o);
    EXPECT_EQ(copy->GetComponent<Wiring>()->target->id, 2);
}

TEST(Teardown, ABundleTemplateBuildsOnlyAllowedTypesThroughInstantiate) {
    World world;
    // Passing false bars the type from bundle templates only; other templates can still build it.
    world.registry().Register<Speaker>(false);
    Template fromBundle("t", nlohmann::json{{"components", {{{"type", "Speaker"}}}}}, Template::Origin::Bundle);
    ConsoleCapture log;
    EXPECT_EQ(world.Instantiate(fromBundle)->GetComponent<Speaker>(), nullptr);
    EXPECT_TRUE(log.Contains("not allowed"));
    // Reuses the same tree without the bundle origin, so the origin alone accounts for the
    // different result.
    Template ours("t", fromBundle.tree());
    EXPECT_NE(world.Instantiate(ours)->GetComponent<Speaker>(), nullptr);
}
