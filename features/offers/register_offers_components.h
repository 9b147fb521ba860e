#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the piggy-bank, revival-package and promotion popups buildable from the game's templates,
// with the pictures their templates name.
// Call once per world before loading their templates.
void RegisterOfferComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
