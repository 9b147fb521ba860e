#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the mission and mailbox popups buildable from the game's templates. Call once per world
// before loading their templates.
void RegisterInboxComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
