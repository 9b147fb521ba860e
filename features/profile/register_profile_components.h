#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the profile popup and the Facebook bind warning buildable from the game's templates. Call
// once per world before loading their templates.
void RegisterProfileComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
