#pragma once

#include <vector>

#include "platform/anim/behaviour_registry.h"
#include "platform/engine/world_system.h"
#include "platform/engine/handles.h"

namespace quill::anim {

class Animator;
class ClipPlayer;

// Steps every live animator and clip player of one world in the Animation phase, on scaled time,
// in the order they were made.
class AnimationSystem final : public engine::WorldSystem {
public:
    explicit AnimationSystem(engine::World& world) : WorldSystem(world, engine::FramePhase::Animation) {}

    BehaviourRegistry& behaviours() { return _behaviours; }
    void Add(Animator* animator);
    void Add(ClipPlayer* player);
    void StepFrame(const engine::FrameClock& clock) override;

private:
    BehaviourRegistry _behaviours;
    std::vector<engine::Ref<Animator>> _animators;
    std::vector<engine::Ref<ClipPlayer>> _players;
};

// The animation system of `world`, made on first use.
AnimationSystem& Animation(engine::World& world);

}  // namespace quill::anim
