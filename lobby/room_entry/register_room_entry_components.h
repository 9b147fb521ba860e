#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the back button buildable from its template. Call once per world before loading it.
void RegisterRoomEntryComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
