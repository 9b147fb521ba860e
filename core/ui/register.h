#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the screen and fade types buildable from templates of the game (not from content
// bundles: they carry behaviour) and the fade's state behaviours known to the world's animators.
// Call once per world before building the scene.
void RegisterComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
