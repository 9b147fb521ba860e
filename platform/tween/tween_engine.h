#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/world_system.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_state.h"

namespace quill::engine {
class Component;
class GameObject;
class World;
}  // namespace quill::engine

namespace quill::tween {

// Runs every tween of one world in the Tweens phase. A tween first moves in the frame after the one
// it was made in; it moves by the scaled frame time unless it ignores the time scale. A tween whose
// target is gone is dropped without any callback.
class TweenEngine final : public engine::WorldSystem {
public:
    explicit TweenEngine(engine::World& world) : WorldSystem(world, engine::FramePhase::Tweens) {}
    ~TweenEngine() override;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void StepFrame(const engine::FrameClock& clock) override;

    // Takes a new tween and hands out its handle.
    Tween Add(std::unique_ptr<detail::TweenState> state);
    Sequence NewSequence();

    // Kill every top-level tween of `target` (tweens inside sequences go with their sequence);
    // returns how many.
    int Kill(const engine::GameObject* target, bool complete = false);
    int Kill(const engine::Component* target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens that are alive (not ended, not killed), top-level ones only.
    size_t ActiveCount() const;

private:
    friend class TweenHandle;
    friend class detail::TweenState;
    friend class Sequence;
    struct Slot {
        detail::TweenState* state = nullptr;
        uint32_t generation = 1;
    };

    detail::TweenState* Find(uint32_t slot, uint32_t generation) const;
    void Finish(detail::TweenState& state);
    void Kill(detail::TweenState& state, bool complete);
    // Takes a top-level tween out of the running list, for a sequence to own.
    std::unique_ptr<detail::TweenState> Adopt(detail::TweenState& state);
    void ReleaseSlot(uint32_t slot);
    template <class Match>
    int KillWhere(Match match, bool complete);

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<std::unique_ptr<detail::TweenState>> _active;  // adopted ones leave a null behind
};

// The tween engine of `world`, made on first use.
TweenEngine& Engine(engine::World& world);

}  // namespace quill::tween
