/*
 * Tests input on the UI layers: which buttons react when interaction is switched, whether the
 * fading image blocks taps and where touch effects appear. LayerButtons puts a counting button on
 * each of the three layers, and the first two tests read its counts after taps. The last test
 * feeds touches into the input and inspects the effect objects after stepping the world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ui/screen_touch_mgr.h"
#include "platform/engine/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "screen_scene.h"

using namespace quill::engine;

namespace {

// A tappable button on each layer, one of them on an object that is hidden while the input is
// switched and shown afterwards.
struct LayerButtons {
    quill::ui::Button* buttons[3] = {};
    int clicks[3] = {};

    explicit LayerButtons(ScreenScene& scene) {
        for (int i = 0; i < 3; ++i) {
            GameObject* object = scene.world.CreateObject("Button", scene.layers[i]);
            object->AddComponent<quill::ui::RectTransform>();
            object->AddComponent<quill::ui::Image>();
            buttons[i] = object->AddComponent<quill::ui::Button>();
            // The handler keeps a pointer to this object, so LayerButtons must stay in place and
            // alive while its buttons can be tapped.
            buttons[i]->onClick += [this, i] { ++clicks[i]; };
        }
    }
    // Returns running totals, not the clicks of this round: {0, 0, 1} twice in a row means the
    // second round reached no button.
    std::vector<int> TapAll() {
        for (auto* button : buttons) quill::ui::Tap(*button);
        return {clicks[0], clicks[1], clicks[2]};
    }
};

TEST(UILayers, LayersOneAndTwoSwitchTogetherAndLayerThreeOnItsOwn) {
    ScreenScene scene;
    LayerButtons taps(scene);
    // A screen of layer 2 with a raycaster of its own, hidden while the input goes off.
    GameObject* screen = scene.world.CreateObject("HiddenScreen", scene.layers[1]);
    screen->AddComponent<quill::ui::GraphicRaycaster>();
    screen->SetActive(false);
    // Under a screen with its own raycaster the button shows whether the switch reaches nested and
    // hidden raycasters, not just the layer's.
    taps.buttons[1]->gameObject()->SetParent(screen);

    scene.uiMgr->ToggleAllUILayerInteraction(false);
    screen->SetActive(true);
    EXPECT_EQ(taps.TapAll(), (std::vector<int>{0, 0, 1}));
    scene.uiMgr->ToggleEachUILayerInteraction(scene.layers[2], false);
    EXPECT_EQ(taps.TapAll(), (std::vector<int>{0, 0, 1}));
    // Despite its name the call covers the first two layers; layer three keeps its count of 1
    // until its own switch is turned on below.
    scene.uiMgr->ToggleAllUILayerInteraction(true);
    EXPECT_EQ(taps.TapAll(), (std::vector<int>{1, 1, 1}));
    scene.uiMgr->ToggleEachUILayerInteraction(scene.layers[2], true);
    EXPECT_EQ(taps.TapAll(), (std::vector<int>{2, 2, 2}));
}

TEST(UILayers, TheFadingImageTakesTheTapsWhileItShows) {
    ScreenScene scene;
    LayerButtons taps(scene);
    auto request = std::make_shared<Quillamor::Data::UIs::DataUIFading>();
    request->_fadingType = Quillamor::Data::UIs::DataUIFading::UIFadingType::FadeOut;
    scene.views->OperateUIFading(request);
    // No step has run yet, so the image has to block taps from the request on. Once it is gone,
    // the same point hits the button of the front layer.
    quill::ui::TapAt(scene.world, {960, 540});
    EXPECT_EQ(taps.clicks[2], 0);
    scene.fading->_fadingHandler->CleanUp();
    quill::ui::TapAt(scene.world, {960, 540});
    EXPECT_EQ(taps.clicks[2], 1);
}

TEST(ScreenTouch, EveryTouchOfAFrameGetsAnEffectWhereTheCameraSeesIt) {
    ScreenScene scene;
    GameObject* eye = scene.world.CreateObject("Camera");
    eye->transform().localPosition = {0, 0, -10};
    auto* camera = eye->AddComponent<quill::ui::Camera>();
    GameObject* effects = scene.world.CreateObject("Effects");
    auto* touchMgr = scene.world.CreateObject("ScreenTouchMgr")->AddComponent<Quillamor::Mgrs::ScreenTouchMgr>();
    touchMgr->_camera = camera;
    touchMgr->_effParent = effects;
    // The template is inactive, so the active effects found below must have been switched on after
    // they were made.
    touchMgr->_clickEffectObject = std::make_shared<Template>("ClickEffect", nlohmann::json{{"name", "Click"}, {"active", false}});

    auto& input = quill::ui::Input::Of(scene.world);
    input.AddTouch({0, {960, 540}});
    // This corner is half a screen from the centre both ways, giving x = 5 * 1920 / 1080, about
    // 8.89, and y = 5.
    input.AddTouch({1, {1920, 1080}});
    scene.world.Step(1.0f / 60);
    scene.world.Step(1.0f / 60);  // no finger down
    // The count is still two after the second step, so a touch is not repeated in later frames. It
    // is asserted because the children are then fetched by index.
    ASSERT_EQ(effects->children().size(), 2u);
    for (GameObject* effect : effects->children()) EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effects->child(0)->position(), (Vec3{0, 0, 0}));
    // The camera shows 5 units from the centre to the top edge of a 1920 x 1080 screen.
    EXPECT_NEAR(effects->child(1)->position().x, 5.0f * 1920 / 1080, 1e-4);
    EXPECT_NEAR(effects->child(1)->position().y, 5.0f, 1e-4);
}

}  // namespace
