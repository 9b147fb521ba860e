#pragma once

#include "platform/engine/frame_system.h"
#include "platform/engine/world.h"

namespace quill::engine {

// A frame system that is registered with its world for one phase while it lives. The engine
// areas' per-world systems (UI updates, input, animation, tweens, audio) derive from it and are
// made as world services: `world.Service<T>()`.
class WorldSystem : public FrameSystem {
public:
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

protected:
    WorldSystem(World& world, FramePhase phase) : _world(world) { _world.AddSystem(phase, this); }
    ~WorldSystem() override { _world.RemoveSystem(this); }
    World& world() const { return _world; }

private:
    World& _world;
};

}  // namespace quill::engine
