#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the shared widgets (counting texts, progress bars, player icons, URL images) buildable
// from their templates. Call once per world before loading them.
void RegisterLobbyWidgetComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
