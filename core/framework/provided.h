#pragma once

#include <concepts>
#include <typeindex>

#include "platform/engine/component.h"
#include "platform/engine/world.h"

namespace Quillamor::Frameworks {

// Upward ties. Where core needs something that a higher subsystem owns (the bundle list of the
// game store, the Facebook user of the session, the server mode), core declares it as a small
// interface, and the component of that subsystem that has it registers itself as its provider when
// created: `Provide<IServerModeSource>(this)`. Core reads `Provided<I>()`, which is null until a
// provider registered and again once that component is gone. Tests register a double. Like the
// managers, providers are kept per world.
template <class I, class C>
    requires std::derived_from<C, I> && std::derived_from<C, quill::engine::Component>
void Provide(C* provider) {
    provider->world().SetSingleton(typeid(I), provider);
}

template <class I>
I* Provided() {
    if (!quill::engine::World::HasCurrent()) return nullptr;
    return dynamic_cast<I*>(quill::engine::World::Current().FindSingleton(typeid(I)));
}

}  // namespace Quillamor::Frameworks
