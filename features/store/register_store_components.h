#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the store's popups buildable from the game's templates. Call once per world before
// loading their templates.
void RegisterStoreComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
