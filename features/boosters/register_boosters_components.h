#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the booster popup buildable from the game's templates, its pictures included. Call once per
// world before loading its template.
void RegisterBoosterComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
