#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the slot room's popups buildable from the game's templates (not from content bundles: they
// carry behaviour). Call once per world before loading them.
void RegisterSlotRoomPopupComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
