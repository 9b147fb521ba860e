#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the lucky wheel buildable from the game's templates. Call once per world before loading
// its template.
void RegisterWheelComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
