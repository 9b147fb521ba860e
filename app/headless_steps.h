#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/engine/world.h"

// What the headless runs share: frames stepped at 60 a second until a condition holds or the
// run's real-time deadline passes, and the screen dump written at each step.
class HeadlessSteps {
public:
    HeadlessSteps(quill::engine::World& world, std::FILE* out, double seconds);

    // Steps frames until `done` holds; false once the deadline has passed.
    template <class Done>
    bool StepUntil(Done done) {
        while (!done()) {
            if (std::chrono::steady_clock::now() > _deadline) return false;
            StepFrame();
        }
        return true;
    }
    // Steps `count` frames.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) StepFrame();
    }
    // Writes "== <step> (frame, stage)" and what is on the screen.
    void Print(const std::string& step);
    // Writes a line of its own.
    void Note(const std::string& line);
    // Writes why the run stopped and what is on the screen; 1.
    int Stop(const std::string& why);

    quill::engine::World& world() const { return _world; }
    int frames() const { return _frames; }

private:
    void StepFrame();

    quill::engine::World& _world;
    std::FILE* _out;
    std::chrono::steady_clock::time_point _deadline;
    int _frames = 0;
};
