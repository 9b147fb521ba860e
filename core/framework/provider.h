#pragma once

#include <concepts>
#include <string>
#include <typeinfo>

#include "core/framework/type_name.h"
#include "platform/engine/component.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace Quillamor::Frameworks {

// An upward tie: core declares an interface `I` for what it needs from a higher subsystem (a
// store, a service), and that subsystem, or app/, registers the scene component implementing it
// at start-up. Like the managers' registration it lives in the world, reads null before
// registration and after the component is gone, and the first registration of a live component
// holds.
template <class I>
class Provider {
public:
    // The registered implementation in the running world, or null.
    static I* Get() {
        if (!quill::engine::World::HasCurrent()) return nullptr;
        quill::engine::Component* found = quill::engine::World::Current().FindSingleton(typeid(I));
        return found != nullptr ? dynamic_cast<I*>(found) : nullptr;
    }

    template <class C>
        requires std::derived_from<C, quill::engine::Component> && std::derived_from<C, I>
    static void Register(C& implementation) {
        quill::engine::World& world = implementation.world();
        if (world.FindSingleton(typeid(I)) != nullptr) {
            quill::engine::Console::Error(DottedTypeName<I>() + " has a provider already; " +
                                          std::string(implementation.TypeName()) + " is not registered");
            return;
        }
        world.SetSingleton(typeid(I), &implementation);
    }
};

}  // namespace Quillamor::Frameworks
