/*
 * Keeps the object tree and derives world placement, active state and message calls from it. An
 * object sits in its parent's child list or, without a parent, in the world's root list, and both
 * lists define sibling order. Transforms are stored relative to the parent, so world values are
 * computed by walking up the chain on each request. Changes to the parent or active flag make the
 * world refresh the subtree, except while _buildDepth is nonzero.
 */
#include "platform/engine/game_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/world.h"

namespace quill::engine {
namespace {

Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Turns about a single axis add up, so a child at 30 degrees under a parent at 60 has a world
// angle of 90. Null gives 0.
float WorldRotationZ(const GameObject* o) {
    float z = 0;
    for (; o != nullptr; o = o->parent()) z += o->transform().localEulerAngles.z;
    return z;
}

}  // namespace

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner and id must be set before BringToLife, because hooks it runs may call world() or
    // start routines, which go through _object.
    c->_object = this;
    c->_id = _world.Register(c);
    _components.push_back(std::move(component));
    _world.BringToLife(*c);
    return c;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    for (GameObject* p = parent; p != nullptr; p = p->_parent)
        if (p == this) return;  // an object cannot go under its own subtree
    // Read the world position before relinking, since position() depends on the current parent.
    // Without worldPositionStays the local position is kept and the object moves with its new
    // parent; local rotation and scale are kept either way.
    Vec3 world = position();
    std::erase(_parent != nullptr ? _parent->_children : _world._roots, this);
    _parent = parent;
    (parent != nullptr ? parent->_children : _world._roots).push_back(this);
    if (worldPositionStays) SetPosition(world);
    if (_world._buildDepth == 0) _world.RefreshSubtree(*this);
}

size_t GameObject::GetSiblingIndex() const {
    const auto& siblings = _parent != nullptr ? _parent->_children : _world._roots;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& siblings = _parent != nullptr ? _parent->_children : _world._roots;
    std::erase(siblings, this);
    // The index counts positions after the object is taken out: moving A to 2 in A, B, C leaves B,
    // C and inserts A at the end. Larger values are clamped, which SetAsLastSibling relies on.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

// Follows one child name per segment, so "a/b" finds b under a direct child a. The first child
// with a matching name is taken with no backtracking, and an empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at != nullptr) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* child : at->_children)
            if (child->_name == name) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (_world._buildDepth == 0) _world.RefreshSubtree(*this);
}

void GameObject::RefreshActiveInHierarchy() {
    // Uses the parent's stored flag, so parents must be refreshed before their children.
    _activeInHierarchy = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = _transform.localScale;
    for (const GameObject* p = _parent; p != nullptr; p = p->_parent) s = Scale(s, p->_transform.localScale);
    return s;
}

Vec3 GameObject::position() const {
    if (_parent == nullptr) return _transform.localPosition;
    // Scale applies before rotation. With a parent at (10, 0), scale 2 and turned 90 degrees,
    // local (3, 0) becomes (6, 0), then (0, 6), and ends at (10, 6).
    Vec3 local = Scale(_transform.localPosition, _parent->lossyScale());
    return _parent->position() + RotateZ(local, WorldRotationZ(_parent));
}

void GameObject::SetPosition(Vec3 world) {
    if (_parent == nullptr) {
        _transform.localPosition = world;
        return;
    }
    // Undoes position() in reverse order: (10, 6) minus the parent gives (0, 6), turning back
    // gives (6, 0), and dividing by scale 2 gives (3, 0).
    Vec3 local = RotateZ(world - _parent->position(), -WorldRotationZ(_parent));
    Vec3 s = _parent->lossyScale();
    // A zero scale flattens that axis, so no local value could reach the target; 0 is stored to
    // avoid dividing by zero.
    auto divide = [](float v, float by) { return by == 0 ? 0 : v / by; };
    _transform.localPosition = {divide(local.x, s.x), divide(local.y, s.y), divide(local.z, s.z)};
}

// Calls the method on each component whose table has it, disabled ones included, and returns false
// when none does. Components appended during the loop are reached too.
bool GameObject::SendMessage(std::string_view method) {
    bool called = false;
    // A method may add components; walk by index and re-check the object each time.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        const MethodTable* table = c.Methods();
        const MethodTable::Method* m = table != nullptr ? table->Find(method) : nullptr;
        if (m == nullptr) continue;
        (*m)(c);
        called = true;
    }
    return called;
}

}  // namespace quill::engine
