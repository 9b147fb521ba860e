#pragma once

#include <typeindex>

#include "core/framework/interfaces.h"
#include "core/framework/type_name.h"
#include "platform/engine/component.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::Frameworks {

// Base of every manager: the first component of type T created in a world registers as
// `instance()`; a later one only reports the duplicate. Nothing is created on demand.
//
// The registration is a weak handle: once the manager's object is destroyed `instance()` reads
// null, and a manager of the same type created after that (a scene loaded again) registers.
template <class T>
class Singleton : public quill::engine::Component, public Interfaces::ISingleton {
public:
    // The manager of type T in the running world, or null.
    static T* instance() {
        if (!quill::engine::World::HasCurrent()) return nullptr;
        return static_cast<T*>(quill::engine::World::Current().FindSingleton(typeid(T)));
    }

protected:
    // Managers that override the creation hook call this one first, and stop there when it did
    // not register them: a refused duplicate stays inert. A manager whose object is going at the
    // end of this frame counts as gone, so its successor in the same frame registers.
    void Awake() override {
        quill::engine::World& scene = world();
        quill::engine::Component* registered = scene.FindSingleton(typeid(T));
        if (registered != nullptr && !registered->gameObject()->destroying()) {
            quill::engine::Console::Error(DottedTypeName<T>() + " mgr is more than one in the scene. Please check");
            return;
        }
        scene.SetSingleton(typeid(T), static_cast<T*>(this));
    }
    bool IsRegistered() const { return instance() == this; }
};

}  // namespace Quillamor::Frameworks
