#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the popup handler, the core's popups and their buttons buildable from the game's
// templates (not from content bundles: they carry behaviour). Call once per world before building
// the scene or loading a popup template.
void RegisterPopupComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
