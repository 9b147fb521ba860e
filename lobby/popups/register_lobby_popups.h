#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the lobby's popups buildable from their templates. Call once per world before loading them.
void RegisterLobbyPopupComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
