#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the preset players and the small effects (sprite animation, glow, timed destroyers, the
// presets' manager) buildable from the game's templates. Call once per world before loading them.
void RegisterTweenPresetComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
