#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/tween/shortcuts.h"

// A world stepped in quarter seconds, a float to tween and a journal of callbacks by frame.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.25f;

    quill::engine::World world;
    float value = 0;
    std::vector<std::string> journal;

    quill::tween::Tween ValueTo(float end, float duration) {
        return quill::tween::To<float>({}, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // A callback that notes "<name>@<frame>".
    quill::engine::Callback<> Note(std::string name) {
        return [this, name] { journal.push_back(name + "@" + std::to_string(world.clock().frameCount)); };
    }
    // The value after each of `frames` steps.
    std::vector<float> Run(int frames, float dt = kDt) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            world.Step(dt);
            seen.push_back(value);
        }
        return seen;
    }
};
