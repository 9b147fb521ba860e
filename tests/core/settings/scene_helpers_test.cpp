/*
 * Runs three small scene components in a bare `World`: one picks a scale from the screen's aspect,
 * one keeps its object alive past its scene, and one logs a JSON sample. Each test prepares the
 * world, lets the component act by activating it or stepping, then checks the object or the
 * captured log.
 */
#include <gtest/gtest.h>

#include "core/settings/dont_destory_on_load.h"
#include "core/settings/generate_config_file.h"
#include "core/settings/resize_due_to_resolution.h"
#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "platform/ui/input.h"

using namespace quill::engine;

TEST(ResizeDueToResolution, WideScreensFromAnAspectOfExactlyOnePointSix) {
    // 1600 / 1000 is exactly 1.6 and counts as wide; 1599 / 1000 = 1.599 does not, nor does a
    // portrait screen at 0.625.
    const struct {
        Vec2 screen;
        bool wide;
    } cases[] = {{{1600, 1000}, true}, {{1599, 1000}, false}, {{1920, 1080}, true}, {{1000, 1600}, false}};
    for (const auto& c : cases) {
        World world;
        quill::ui::Input::Of(world).SetScreenSize(c.screen);
        GameObject* object = world.CreateObject("Panel");
        // Kept inactive until both scales are set. Activating the object applies one at once, with
        // no step of the world in between.
        object->SetActive(false);
        auto* resize = object->AddComponent<ResizeDueToResolution>();
        resize->_wideV3 = {2, 2, 1};
        resize->_narrowV3 = {0.5f, 0.5f, 1};
        object->SetActive(true);
        EXPECT_EQ(object->transform().localScale, c.wide ? resize->_wideV3 : resize->_narrowV3) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(DontDestoryOnLoad, ItsObjectOutlivesTheSceneItWasBuiltIn) {
    World world;
    // The scene below names the component by text, so its type is registered before the scene is
    // loaded.
    world.registry().Register<DontDestoryOnLoad>();
    world.assets().Add(Template::Parse("scene_InGame", R"({"children":[{"name":"Keeper",
        "components":[{"type":"DontDestoryOnLoad"}]},{"name":"Reels"}]})", nullptr));
    world.scenes().LoadAdditive("scene_InGame");
    world.Step(0.1f);
    // Held as a reference that turns false once the object is destroyed, which the last check
    // relies on.
    ObjectRef keeper = world.FindObjectOfType<DontDestoryOnLoad>()->gameObject();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->parent(), nullptr);

    world.scenes().Unload("scene_InGame");
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_FALSE(world.scenes().IsLoaded("scene_InGame"));
    EXPECT_TRUE(keeper) << "the marked object is still there";
}

TEST(GenerateConfigFile, LogsANotificationSampleOnItsFirstFrame) {
    World world;
    world.CreateObject("Generator")->AddComponent<GenerateConfigFile>();
    // Capturing starts after the component is added, so the single line expected comes from the
    // step.
    ConsoleCapture log;
    world.Step(0.1f);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0].text;
    ASSERT_TRUE(line.starts_with("notifyJson: ")) << line;
    // Skips the 12 characters of "notifyJson: " to leave only the JSON.
    auto sample = quill::data::ParseJson(line.substr(12));
    ASSERT_TRUE(sample.ok()) << sample.error();
    EXPECT_EQ((*sample)["specialDate"][0]["date"], "2010-11-15 19:00:00");
    EXPECT_EQ((*sample)["regularDate"][0]["type"], "Tuesday");
    EXPECT_EQ((*sample)["regularDate"][1]["type"], "Thursday");
    EXPECT_EQ((*sample)["regularDate"][1]["date"], "18:00:00");
    for (const auto& notice : (*sample)["regularDate"]) {
        EXPECT_TRUE(notice.contains("title") && notice.contains("message"));
    }
}
