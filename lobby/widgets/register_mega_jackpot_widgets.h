#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the mega-jackpot displays (the rolling counter with its cells, the sprite row with its
// characters) buildable from their templates. Call once per world before loading them.
void RegisterMegaJackpotWidgetComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
