#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the flying-resources effect's components (manager, sources, collectors, icons) buildable
// from their templates and copyable. Call once per world before loading them.
void RegisterLobbyEffectComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
