#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// The pig pictures the piggy-bank template names (empty, filling, full), blank at the size its
// layout expects until the art ships.
void AddPiggyBankPictures(quill::engine::World& world);

}  // namespace Quillamor::UIs
