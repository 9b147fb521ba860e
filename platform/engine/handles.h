#pragma once

#include <cstdint>

namespace quill::engine {

class World;
class GameObject;
class Component;

// A slot in one of the world's tables. A slot is reused after its occupant is destroyed with
// a higher generation, so an old handle never reaches the new occupant.
struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live occupant
    friend bool operator==(SlotId, SlotId) = default;
};

// Weak handle to a game object: reads as null once the object is destroyed.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object);  // NOLINT: handles are taken from pointers everywhere
    GameObject* Get() const;
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
    SlotId id() const { return _id; }
    World* world() const { return _world; }

private:
    World* _world = nullptr;
    SlotId _id;
};

// Untyped weak handle to a component.
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(Component* component);  // NOLINT
    Component* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const ComponentRef&, const ComponentRef&) = default;
    SlotId id() const { return _id; }

private:
    World* _world = nullptr;
    SlotId _id;
};

// Typed weak handle to a component. The type is checked when the handle is made, so reading it
// back needs no cast check.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component) : _ref(component) {}  // NOLINT
    T* Get() const { return static_cast<T*>(_ref.Get()); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref&, const Ref&) = default;
    ComponentRef untyped() const { return _ref; }

private:
    ComponentRef _ref;
};

}  // namespace quill::engine
