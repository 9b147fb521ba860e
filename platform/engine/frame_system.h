#pragma once

#include <cstdint>

namespace quill::engine {

// The fixed order of one frame (World::Step). Systems of the engine layer (HTTP deliveries,
// animation, tweens, audio) register for the phase they belong to.
enum class FramePhase {
    Start,       // Start of components created since the last frame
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
};

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void StepFrame(const FrameClock& clock) = 0;
};

}  // namespace quill::engine
