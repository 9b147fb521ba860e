#pragma once

#include <cstdint>

namespace quill::engine {

// The fixed order of one frame (World::Step). Systems of the engine layer (HTTP deliveries,
// animation, tweens, audio) register for the phase they belong to.
enum class FramePhase {
    Start,       // Start of components created since the last frame, then the fixed-rate steps
    Update,      // Update of every active, enabled component, then the scene step
    Deliveries,  // HTTP replies, drained socket events, SDK results
    Routines,    // step routines waiting for seconds or the next frame
    Animation,   // animation state machines and their behaviours
    Tweens,      // tweens, timers, audio clocks
    EndOfFrame,  // routines waiting for the end of the frame
    Destroy,     // deferred destroys
};

struct FrameClock {
    float deltaTime = 0;          // scaled by the time scale
    float unscaledDeltaTime = 0;
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;       // frames begun, the current one included
    // The fixed-rate step: its length in scaled seconds (a setting, 0.02 s unless changed), and the
    // scaled time its steps have reached (always within one step behind `time`).
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    // The most scaled time one frame hands to fixed steps, so that a long frame (a stall, a test's
    // big step) runs a bounded number of them instead of catching up for ever.
    float maximumDeltaTime = 1.0f / 3;
};

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void StepFrame(const FrameClock& clock) = 0;
};

}  // namespace quill::engine
