#pragma once

#include "platform/engine/world.h"

namespace Quillamor::UIs {

// Makes component types buildable from the game's own templates but not from content bundles:
// they carry behaviour, and a bundle carries data only.
template <class... Components>
void RegisterGameComponents(quill::engine::World& world) {
    constexpr bool kNotInBundles = false;
    (world.registry().Register<Components>(kNotInBundles), ...);
}

}  // namespace Quillamor::UIs
