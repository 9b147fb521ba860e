#pragma once

#include "platform/engine/frame_system.h"
#include "platform/engine/world.h"

namespace quill::ui {

// A frame system that is registered with its world for one phase while it lives; the UI's
// world services derive from it.
class WorldSystem : public engine::FrameSystem {
public:
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

protected:
    WorldSystem(engine::World& world, engine::FramePhase phase) : _world(world) { _world.AddSystem(phase, this); }
    ~WorldSystem() override { _world.RemoveSystem(this); }
    engine::World& world() const { return _world; }

private:
    engine::World& _world;
};

}  // namespace quill::ui
