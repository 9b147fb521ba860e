/*
 * Turns pointers into weak handles made of a world pointer and a slot id; each Get looks the slot
 * up again, so the world must outlive the handle. A null pointer leaves an empty handle.
 */
#include "platform/engine/handles.h"

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace quill::engine {

ObjectRef::ObjectRef(GameObject* object) {
    if (object == nullptr) return;
    _world = &object->world();
    _id = object->_id;
}

GameObject* ObjectRef::Get() const { return _world == nullptr ? nullptr : _world->ObjectAt(_id); }

ComponentRef::ComponentRef(Component* component) {
    if (component == nullptr) return;
    _world = &component->world();
    _id = component->_id;
}

Component* ComponentRef::Get() const { return _world == nullptr ? nullptr : _world->ComponentAt(_id); }

}  // namespace quill::engine
