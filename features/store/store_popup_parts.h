#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// What the store's popup templates name, registered in the world's assets: the purchase button
// templates (the normal and the featured coin package, the booster slot, the VIP item) and the
// store's pictures. Call before loading the store's popup templates; a part that cannot be read
// is left out with a console error.
void LoadStorePopupParts(quill::engine::World& world);

}  // namespace Quillamor::UIs
