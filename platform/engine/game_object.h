#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"

namespace quill::engine {

class World;

struct Transform {
    Vec3 localPosition;
    Vec3 localEulerAngles;  // degrees; the rotation about z turns children's positions
    Vec3 localScale{1, 1, 1};
};

// A node of the scene: name, parent, ordered children, an active flag and components.
// Create objects through the world; they are destroyed by World::Destroy at the end of a frame.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return _world; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    GameObject* parent() const { return _parent; }
    const std::vector<GameObject*>& children() const { return _children; }
    GameObject* child(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    // Re-parents under `parent` (nullptr: a root), appended as the last child. With
    // `worldPositionStays` the world position is kept, else the local position.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A descendant by a path of names ("Panel/Button"); nullptr when absent.
    GameObject* Find(std::string_view path) const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // True from the Destroy call until the object is gone.
    bool destroying() const { return _destroying; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Calls the method named `method` on every component whose class has it. Returns whether any
    // did; a missing name does nothing.
    bool SendMessage(std::string_view method);

private:
    friend class World;
    friend class ObjectRef;
    friend class TemplateBuilder;
    GameObject(World& world, std::string name) : _world(world), _name(std::move(name)) {}
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    World& _world;
    std::string _name;
    SlotId _id;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    return FirstOfType<T>(_components);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const GameObject* child : _children) child->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace quill::engine
