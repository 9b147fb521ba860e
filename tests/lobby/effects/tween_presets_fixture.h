#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/debug/debug_mgr.h"
#include "lobby/effects/animation_model_player.h"
#include "lobby/effects/animation_model_presets.h"
#include "lobby/effects/register_tween_presets.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_components.h"

namespace Quillamor::Effects::Testing {

// A world with the preset players and effects registered, stepped in frames of 1/256 s (exact in
// binary, so stepped times add up exactly).
class TweenPresetsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 256;

    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    float elapsed = 0;

    void SetUp() override {
        world.random().Seed(20270103);
        quill::ui::RegisterComponents(world.registry());
        UIs::RegisterTweenPresetComponents(world);
        world.CreateObject("DebugMgr")->AddComponent<Mgrs::DebugMgr>()->isScreenDebug = false;
    }

    void StepFor(float seconds) {
        for (float end = elapsed + seconds; elapsed < end; elapsed += kFrame) world.Step(kFrame);
    }
    void StepTo(float time) { StepFor(time - elapsed); }

    // A preset from the text of its file; the test fails when it does not fit.
    std::shared_ptr<AnimationModelData> Preset(const std::string& text, const std::string& name = "Preset") {
        std::string problem;
        auto preset = UIs::ReadAnimationModelPreset(name, text, problem);
        EXPECT_NE(preset, nullptr) << problem;
        EXPECT_EQ(problem, "");
        return preset;
    }

    // An object, with an image when `withImage`, and a player of `preset` on it (enabled, so it plays).
    AnimationModelPlayer* Player(const char* name, std::shared_ptr<AnimationModelData> preset, bool withImage = true) {
        quill::engine::GameObject* object = world.CreateObject(name);
        object->SetActive(false);
        if (withImage) object->AddComponent<quill::ui::Image>()->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        auto* player = object->AddComponent<AnimationModelPlayer>();
        player->dataList.push_back(std::move(preset));
        object->SetActive(true);
        return player;
    }
};

}  // namespace Quillamor::Effects::Testing
