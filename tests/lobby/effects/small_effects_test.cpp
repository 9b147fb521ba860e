#include <memory>
#include <string>
#include <vector>

#include "core/buttons/event_game_button.h"
#include "core/popups/content_template.h"
#include "core/ui/screen_touch_mgr.h"
#include "lobby/effects/animated_sprite.h"
#include "lobby/effects/image_attract_effect.h"
#include "platform/engine/template.h"
#include "platform/tween/ease.h"
#include "platform/ui/camera.h"
#include "platform/ui/input.h"
#include "tests/lobby/effects/tween_presets_fixture.h"

namespace Quillamor::Effects::Testing {
namespace {

using quill::engine::GameObject;

class SmallEffectsTest : public TweenPresetsTest {
protected:
    std::vector<std::shared_ptr<quill::ui::Sprite>> Sprites(int count) {
        std::vector<std::shared_ptr<quill::ui::Sprite>> sprites;
        for (int i = 0; i < count; ++i) sprites.push_back(std::make_shared<quill::ui::Sprite>("frame" + std::to_string(i), quill::engine::Vec2{8, 8}));
        return sprites;
    }
    AnimatedSprite* Animated(std::vector<std::shared_ptr<quill::ui::Sprite>> sprites, float fps) {
        GameObject* object = world.CreateObject("Sparkle");
        object->AddComponent<quill::ui::Image>();
        auto* animated = object->AddComponent<AnimatedSprite>();
        animated->spriteList = std::move(sprites);
        animated->FPS = fps;
        return animated;
    }
    static const quill::ui::Sprite* Shown(const AnimatedSprite& animated) { return animated.GetComponent<quill::ui::Image>()->sprite.get(); }
    GameObject* FromTemplate(const std::string& json) {
        std::string error;
        auto description = quill::engine::Template::Parse("Effect", json, &error);
        EXPECT_NE(description, nullptr) << error;
        return world.Instantiate(*description, nullptr);
    }
};

// 12 sprites at 30 frames a second: the cycle shows each in turn and starts again after 0.4 s.
TEST_F(SmallEffectsTest, SpriteAnimationCyclesItsListAtItsFrameRate) {
    AnimatedSprite* animated = Animated(Sprites(12), 30);
    std::vector<std::string> seen;
    float cycleEnd = 0;
    for (float end = 0.45f; elapsed < end; elapsed += kFrame) {
        world.Step(kFrame);
        const std::string name = Shown(*animated) != nullptr ? Shown(*animated)->name() : "none";
        if (seen.empty() || seen.back() != name) seen.push_back(name);
        if (seen.size() == 13 && cycleEnd == 0) cycleEnd = elapsed;
    }
    // Each wait ends on the first frame after its 1/30 s.
    EXPECT_GE(cycleEnd, 0.4f - kFrame);
    EXPECT_LE(cycleEnd, 0.4f + 12 * kFrame);
    const std::vector<std::string> cycle = {"frame0", "frame1", "frame2", "frame3", "frame4",  "frame5", "frame6",
                                            "frame7", "frame8", "frame9", "frame10", "frame11", "frame0"};
    EXPECT_EQ(seen, cycle);
}

TEST_F(SmallEffectsTest, AnEmptySpriteListShowsNothingAndKeepsWaiting) {
    AnimatedSprite* animated = Animated({}, 30);
    StepFor(0.5f);
    EXPECT_EQ(Shown(*animated), nullptr);
    animated->spriteList = Sprites(2);
    StepFor(0.1f);
    EXPECT_NE(Shown(*animated), nullptr) << "it shows the sprites once there are some";
    EXPECT_EQ(log.Text(), "");
}

TEST_F(SmallEffectsTest, AFrameRateOfZeroIsLoggedOnceAndHoldsTheFrame) {
    AnimatedSprite* animated = Animated(Sprites(3), 0);
    StepFor(0.5f);
    ASSERT_NE(Shown(*animated), nullptr);
    EXPECT_EQ(Shown(*animated)->name(), "frame0");
    EXPECT_EQ(log.Count("has a frame rate of 0"), 1u) << log.Text();
    animated->FPS = 10;
    StepFor(0.25f);
    EXPECT_EQ(Shown(*animated)->name(), "frame2");
}

// The glow pulses from transparent to opaque and back, one way every `duration`, while the button
// can be clicked, and only hides when it cannot.
TEST_F(SmallEffectsTest, TheGlowPulsesWhileItsButtonCanBeClicked) {
    GameObject* button = world.CreateObject("WheelBtn");
    GameObject* glowObject = world.CreateObject("Glow", button);
    auto* glow = glowObject->AddComponent<quill::ui::Image>();
    auto* effect = button->AddComponent<ImageAttractEffect>();
    effect->effectImage = glow;
    effect->duration = 0.5f;
    auto* base = button->AddComponent<Quillamor::Events::EventGameButton>();
    base->canClickEffect = effect;
    glowObject->SetActive(false);
    StepFor(kFrame);
    EXPECT_TRUE(glowObject->activeSelf()) << "from the button's first frame the glow follows CanClick";
    EXPECT_LT(glow->alpha(), 0.1f);
    StepTo(0.25f);
    EXPECT_NEAR(glow->alpha(), quill::tween::Evaluate(quill::tween::Ease::OutCirc, 0.5f), 0.02f);
    StepTo(0.5f + kFrame);
    EXPECT_NEAR(glow->alpha(), 1, 1e-3);
    StepTo(1.0f + kFrame);
    EXPECT_NEAR(glow->alpha(), 0, 1e-3) << "and back";

    base->SetCanClick(false);
    EXPECT_FALSE(glowObject->activeSelf());
    base->SetCanClick(true);
    EXPECT_TRUE(glowObject->activeSelf());
    EXPECT_EQ(glow->alpha(), 0) << "alpha 0 at once";
    StepFor(0.25f);
    EXPECT_NEAR(glow->alpha(), quill::tween::Evaluate(quill::tween::Ease::OutCirc, 0.5f), 0.02f) << "one pulse, not two";
}

TEST_F(SmallEffectsTest, AutoDestroyerCountsFromTheFirstFrameAndDestroyTimeFromCreation) {
    GameObject* autoDestroyed = FromTemplate(R"({"name": "Burst", "components": [{"type": "AutoDestroyer", "fields": {"_timeToDestroy": 0.5}}]})");
    GameObject* timed = FromTemplate(R"({"name": "Spark", "components": [{"type": "DestroyTime", "fields": {"deadTime": 0.25}}]})");
    quill::engine::ObjectRef burst(autoDestroyed), spark(timed);
    StepTo(0.25f - kFrame);
    EXPECT_TRUE(spark);
    StepTo(0.25f + kFrame);
    EXPECT_FALSE(spark);
    StepTo(0.5f);
    EXPECT_TRUE(burst) << "counted from its first frame, one frame after creation";
    StepTo(0.5f + 2 * kFrame);
    EXPECT_FALSE(burst);
}

// Every touch spawns the content's click effect under the effects' parent; each is gone after its time.
TEST_F(SmallEffectsTest, TouchesSpawnClickEffectsThatRemoveThemselves) {
    ASSERT_GT(UIs::LoadAnimationModelPresets(world), 0);
    GameObject* eye = world.CreateObject("Main Camera");
    eye->transform().localPosition = {0, 0, -10};
    auto* touch = world.CreateObject("ScreenTouchMgr")->AddComponent<Quillamor::Mgrs::ScreenTouchMgr>();
    touch->_camera = eye->AddComponent<quill::ui::Camera>();
    touch->_effParent = world.CreateObject("ClickEffects");
    touch->_clickEffectObject = Quillamor::Mgrs::LoadContentTemplate(world, "ClickEffect", "widgets/ClickEffect.template.json");
    ASSERT_NE(touch->_clickEffectObject, nullptr) << log.Text();
    GameObject* effects = touch->_effParent.Get();

    quill::ui::Input::Of(world).AddTouch({0, {100, 100}});
    quill::ui::Input::Of(world).AddTouch({1, {800, 400}});
    StepFor(kFrame);
    ASSERT_EQ(effects->children().size(), 2u);
    StepTo(0.25f);
    quill::ui::Input::Of(world).AddTouch({0, {300, 300}});
    StepFor(kFrame);
    ASSERT_EQ(effects->children().size(), 3u);
    EXPECT_GT(effects->child(0)->transform().localScale.x, 1.2f) << "its presets play";
    StepTo(0.5f + 3 * kFrame);
    EXPECT_EQ(effects->children().size(), 1u) << "the first two are gone after 0.5 s";
    StepTo(0.75f + 3 * kFrame);
    EXPECT_EQ(effects->children().size(), 0u);
    EXPECT_EQ(log.Text(), "");
}

}  // namespace
}  // namespace Quillamor::Effects::Testing
