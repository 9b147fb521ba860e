#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the friend and ranking popups buildable from the game's templates. Call once per world
// before loading their templates.
void RegisterSocialComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
