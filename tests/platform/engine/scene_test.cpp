#include <gtest/gtest.h>

#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "recorder.h"

using namespace quill::engine;

TEST(Scenes, LoadAndUnloadAdditivelyOverFrames) {
    World world;
    world.registry().Register<Recorder>();
    world.assets().Add(Template::Parse("scene_InGame", R"({"components":[{"type":"Recorder"}],
        "children":[{"name":"Reels"}]})", nullptr));
    auto load = world.scenes().LoadAdditive("scene_InGame");
    bool completed = false;
    load->completed = [&] { completed = true; };
    EXPECT_FALSE(load->done);
    EXPECT_FALSE(world.scenes().IsLoaded("scene_InGame"));

    world.Step(0.1f);
    ASSERT_TRUE(load->done);
    EXPECT_TRUE(load->succeeded);
    EXPECT_TRUE(completed);
    GameObject* root = world.scenes().Root("scene_InGame");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "scene_InGame");
    // Copied out before the unload, so the trace outlives the component that writes it.
    auto journal = root->GetComponent<Recorder>()->journal;

    auto unload = world.scenes().Unload("scene_InGame");
    // The first frame takes the scene out of the lookup while the operation is still open; the
    // second completes it.
    world.Step(0.1f);
    EXPECT_FALSE(unload->done);
    EXPECT_EQ(world.scenes().Root("scene_InGame"), nullptr);
    world.Step(0.1f);
    EXPECT_TRUE(unload->done);
    EXPECT_EQ(journal->back(), "scene_InGame.OnDestroy");
}

TEST(Scenes, UnknownAndDoubleOperationsFailWithALogLine) {
    World world;
    world.assets().Add(Template::Parse("s", "{}", nullptr));
    ConsoleCapture log;
    auto unknown = world.scenes().LoadAdditive("nowhere");
    auto notLoaded = world.scenes().Unload("s");
    auto first = world.scenes().LoadAdditive("s");
    world.Step(0.1f);
    auto second = world.scenes().LoadAdditive("s");
    world.Step(0.1f);
    EXPECT_TRUE(unknown->done && !unknown->succeeded);
    EXPECT_TRUE(notLoaded->done && !notLoaded->succeeded);
    EXPECT_TRUE(first->succeeded);
    EXPECT_TRUE(second->done && !second->succeeded);
    // One line each for the unknown load, the unload of a scene not loaded and the repeated load.
    EXPECT_EQ(log.Count("Scene '"), 3u);
}

namespace {

// Notes, from where it runs in the frame, whether the scene "s" is loaded.
struct SceneWatch {
    World* world;
    std::vector<std::string> journal;
    void Note(const std::string& who) { journal.push_back(who + (world->scenes().IsLoaded("s") ? ": loaded" : ": not")); }
};

class WatchingComponent : public Component {
    QUILL_COMPONENT(WatchingComponent)
public:
    SceneWatch* watch = nullptr;

protected:
    void Update() override { watch->Note("update"); }
};

struct WatchingSystem : FrameSystem {
    SceneWatch* watch;
    const char* who;
    WatchingSystem(SceneWatch* w, const char* name) : watch(w), who(name) {}
    void StepFrame(const FrameClock&) override { watch->Note(who); }
};

}  // namespace

// The scene step runs after the components' Update and before the Update-phase systems: a load
// or an unload asked for in one frame is seen by the next frame's systems, not its components.
TEST(Scenes, TheSceneStepRunsBetweenComponentUpdatesAndUpdateSystems) {
    World world;
    world.assets().Add(Template::Parse("s", "{}", nullptr));
    SceneWatch watch{&world, {}};
    WatchingSystem starts(&watch, "start systems"), updates(&watch, "update systems");
    world.AddSystem(FramePhase::Update, &updates);
    world.AddSystem(FramePhase::Start, &starts);
    world.CreateObject("watcher")->AddComponent<WatchingComponent>()->watch = &watch;
    world.Step(0.1f);
    watch.journal.clear();

    world.scenes().LoadAdditive("s");
    world.Step(0.1f);
    world.scenes().Unload("s");
    world.Step(0.1f);
    EXPECT_EQ(watch.journal, (std::vector<std::string>{"start systems: not", "update: not", "update systems: loaded",
                                                       "start systems: loaded", "update: loaded",
                                                       "update systems: not"}));
    world.RemoveSystem(&starts);
    world.RemoveSystem(&updates);
}
