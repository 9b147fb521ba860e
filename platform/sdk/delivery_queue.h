#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/frame_system.h"

namespace quill::sdk {

// Hands SDK results to the game in the Deliveries phase of a later frame, never inside the call
// that asked for them. Register it once with the world:
//
//     DeliveryQueue deliveries(world.clock());
//     world.AddSystem(engine::FramePhase::Deliveries, &deliveries);
//
// Every entry names its owner (the stand-in that posted it) so that an owner going away takes its
// undelivered results with it.
class DeliveryQueue final : public engine::FrameSystem {
public:
    explicit DeliveryQueue(const engine::FrameClock& clock) : _clock(clock) {}

    // Runs `action` in the Deliveries phase `frames` frames after the current one (at least one).
    void Post(const void* owner, std::function<void()> action, int frames = 1);
    void DropAll(const void* owner);
    size_t Pending() const { return _entries.size(); }

    void StepFrame(const engine::FrameClock& clock) override;

private:
    struct Entry {
        int64_t dueFrame;
        const void* owner;
        std::function<void()> action;
    };
    const engine::FrameClock& _clock;
    std::vector<Entry> _entries;  // in posting order
    std::vector<Entry> _due;      // the entries being delivered in this frame
};

}  // namespace quill::sdk
