#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// The room scene's component types. The room's own (its start, the machine and the reels) build
// from the game's templates only; those of a theme's scene content (its scene manager, the skin
// and the free-spin effects) also from content bundles, which carry them with their editor values.
void RegisterSlotSceneComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
