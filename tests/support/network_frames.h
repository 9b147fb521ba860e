#pragma once

#include <chrono>
#include <thread>

#include "platform/engine/world.h"

namespace quill::test {

// One 60 Hz frame of a world that talks to the stand-in server, with a short pause so the
// network threads get the processor.
inline void StepNetworkFrame(engine::World& world) {
    world.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

// Such frames until `done` holds, at most `frames` of them; whether it holds.
template <class Done>
bool StepNetworkFramesUntil(engine::World& world, Done done, int frames = 6000) {
    for (int frame = 0; frame < frames && !done(); ++frame) StepNetworkFrame(world);
    return done();
}

}  // namespace quill::test
