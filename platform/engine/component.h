#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/engine/method_table.h"
#include "platform/engine/routine.h"

namespace quill::engine {

class GameObject;
class World;

// Base of every behaviour attached to a game object. The world calls the lifecycle hooks:
// Awake inside creation, OnEnable whenever the component becomes active and enabled, Start on its
// first frame (never inside the creating call) before its first Update, Update once a frame,
// FixedUpdate at each fixed-rate step (zero or more a frame, see World), OnDisable on
// deactivation, OnDestroy when the object goes at the end of a frame.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual std::string_view TypeName() const = 0;
    virtual void Fields(FieldVisitor&) {}
    static const MethodTable* StaticMethods() { return nullptr; }
    virtual const MethodTable* Methods() const { return StaticMethods(); }

    GameObject* gameObject() const { return _object; }
    World& world() const;
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _live; }

    // Runs the routine at once up to its first wait. Fails with a log line (and an empty handle)
    // while the object is inactive. Routines stop when the object is deactivated or destroyed,
    // not when only this component is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Calls `action` after `seconds` of scaled time, unless this component is gone by then.
    void Invoke(std::function<void()> action, float seconds);
    // The same for a method named in this component's method table.
    void Invoke(std::string_view method, float seconds);
    void CancelInvoke();

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    // The components of this one's object, this one among them.
    const std::vector<std::unique_ptr<Component>>& SiblingComponents() const;

    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class ComponentRef;

    GameObject* _object = nullptr;
    SlotId _id;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable ran and OnDisable has not since
    bool _destroying = false;  // its teardown hooks are running or done
    std::vector<uint64_t> _routines;
};

// The first of `components` that is a T; null when none is.
template <class T>
T* FirstOfType(const std::vector<std::unique_ptr<Component>>& components) {
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return FirstOfType<T>(SiblingComponents());
}

}  // namespace quill::engine

// Gives a component class its type name, used by templates, the registry and the dump.
#define QUILL_COMPONENT(Self)                                             \
public:                                                                   \
    static constexpr std::string_view kTypeName = #Self;                  \
    std::string_view TypeName() const override { return kTypeName; }      \
                                                                          \
private:
