#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the lucky wheel buildable from the game's templates and adds its pictures and music. Call
// once per world before loading its template.
void RegisterWheelComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
