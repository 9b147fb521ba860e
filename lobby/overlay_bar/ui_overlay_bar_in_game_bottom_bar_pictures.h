#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// What the in-room bottom bar's template names beside its components: the pictures of its normal
// and free-spin looks and the console's free-spin machine "InGameConsoleFreeSpin".
void AddInGameBottomBarContent(quill::engine::World& world);

}  // namespace Quillamor::UIs
