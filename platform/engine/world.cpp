#include "platform/engine/world.h"

#include <algorithm>
#include <string>

#include "platform/engine/console.h"
#include "platform/engine/template.h"

namespace quill::engine {
namespace {
// One per thread, so a world is current only on the thread that created it.
thread_local World* g_current = nullptr;
}

World::World() : _previous(g_current) { g_current = this; }

World::~World() {
    // Objects go while the services and Current() still work, since their OnDisable and OnDestroy
    // hooks may use both.
    DestroyAll();
    // Newest first: a later service may lean on an earlier one.
    while (!_services.empty()) _services.pop_back();
    // Worlds nest like a stack: the one that was current before this one takes over again, so they
    // must be destroyed in reverse order of creation.
    g_current = _previous;
}

// Needs a live world on this thread; ask HasCurrent when that is not certain.
World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- slots

template <class T>
SlotId World::Allocate(std::vector<Slot<T>>& slots, std::vector<uint32_t>& free, T* item) {
    uint32_t index;
    // Freed slots are reused before the table grows, so its size follows the largest number alive
    // at once.
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].item = item;
    return {index, slots[index].generation};
}

template <class T>
void World::Release(std::vector<Slot<T>>& slots, std::vector<uint32_t>& free, SlotId id) {
    auto& slot = slots[id.index];
    slot.item = nullptr;
    // Makes old ids stale. After slot 3 of generation 1 is released, its next user gets {3, 2},
    // and a handle still holding {3, 1} finds nothing.
    ++slot.generation;
    free.push_back(id.index);
}

SlotId World::Register(GameObject* object) { return Allocate(_objectSlots, _freeObjectSlots, object); }
SlotId World::Register(Component* component) { return Allocate(_componentSlots, _freeComponentSlots, component); }

GameObject* World::ObjectAt(SlotId id) const {
    // An id can also come from a template's "keep" entry, so the index may be out of range.
    if (id.index >= _objectSlots.size()) return nullptr;
    const auto& slot = _objectSlots[id.index];
    return slot.generation == id.generation ? slot.item : nullptr;
}

Component* World::ComponentAt(SlotId id) const {
    if (id.index >= _componentSlots.size()) return nullptr;
    const auto& slot = _componentSlots[id.index];
    return slot.generation == id.generation ? slot.item : nullptr;
}

Component* World::FindSingleton(std::type_index key) const {
    auto it = _singletons.find(key);
    // The entry is a handle, so a singleton that has been destroyed reads as null without being
    // unregistered.
    return it == _singletons.end() ? nullptr : it->second.Get();
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* object = owned.get();
    object->_id = Register(object);
    // _objects runs parallel to the slot table; a reused slot already has its empty place here.
    if (_objects.size() <= object->_id.index) _objects.resize(object->_id.index + 1);
    _objects[object->_id.index] = std::move(owned);
    object->_parent = parent;
    (parent != nullptr ? parent->_children : _roots).push_back(object);
    // An object made under an inactive parent must start inactive. It has no components yet, so
    // only the flag needs refreshing.
    if (parent != nullptr) object->RefreshActiveInHierarchy();
    return object;
}

GameObject* World::Instantiate(const Template& description, GameObject* parent) {
    // The template's origin decides the bundle limit, so a caller cannot forget to ask for it.
    return TemplateBuilder::Build(*this, description.tree(), parent,
                                  {.fromBundle = description.origin() == Template::Origin::Bundle});
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
    // The description is a temporary that lives until Build returns, which Build needs because it
    // keeps pointers into it.
    return TemplateBuilder::Build(*this, TemplateBuilder::Describe(original), parent, {});
}

std::vector<GameObject*> World::Roots() const {
    // Returns a copy, so callers can create or re-parent roots while looping over it.
    return _roots;
}

void World::Destroy(GameObject* object) {
    // The flag keeps an object from being queued twice and stops further Awake and OnEnable calls
    // on it.
    if (object == nullptr || object->_destroying) return;
    object->_destroying = true;
    _destroyObjects.emplace_back(object);
}

void World::Destroy(GameObject* object, float seconds) {
    if (object == nullptr) return;
    _timers.push_back({{}, ObjectRef(object), false, _clock.time + seconds, _clock.frameCount, {}});
}

void World::Destroy(Component* component) {
    if (component != nullptr) _destroyComponents.emplace_back(component);
}

// ---------------------------------------------------------------- lifecycle

// Awake once the object is active in the hierarchy, then OnEnable when enabled; queued for Start.
void World::BringToLife(Component& component) {
    GameObject& object = *component._object;
    if (_buildDepth == 0 && object._activeInHierarchy && !object._destroying && !component._awoken) {
        // Set before the call, so a refresh triggered from inside Awake does not run it again.
        component._awoken = true;
        component.Awake();
        _pendingStart.emplace_back(&component);
    }
    // Awake may have deactivated its own object or disabled the component; the state is read
    // afresh here, so OnEnable is then left out.
    RefreshLive(component);
}

void World::RefreshLive(Component& component) {
    GameObject& object = *component._object;
    bool shouldLive = component._awoken && component._enabled && object._activeInHierarchy && !object._destroying;
    // Hooks run only on a change, which keeps OnEnable and OnDisable strictly alternating however
    // often this is called.
    if (shouldLive == component._live) return;
    component._live = shouldLive;
    if (shouldLive) {
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void World::RefreshSubtree(GameObject& object) {
    bool wasActive = object._activeInHierarchy;
    object.RefreshActiveInHierarchy();
    // Only the change from active to inactive stops routines, not a refresh of an object that was
    // already inactive.
    if (wasActive && !object._activeInHierarchy) StopRoutinesOf(object);
    // Components are walked by index: a hook may add components to its own object.
    for (size_t i = 0; i < object._components.size(); ++i) BringToLife(*object._components[i]);
    // A copy, because a hook may add or re-parent children. The pointers stay valid, as Destroy
    // only queues.
    std::vector<GameObject*> children = object._children;
    for (GameObject* child : children) RefreshSubtree(*child);
}

void World::StopRoutinesOf(GameObject& object) {
    for (const auto& c : object._components) _routines.StopAllOf(*c);
}

// ---------------------------------------------------------------- frame

void World::AddSystem(FramePhase phase, FrameSystem* system) { _systems.emplace_back(phase, system); }

// A system may be removed while systems run: its entry is cleared now and dropped at the frame's end.
void World::RemoveSystem(FrameSystem* system) {
    for (auto& entry : _systems)
        if (entry.second == system) entry.second = nullptr;
}

void World::RunSystems(FramePhase phase) {
    // Walked by index because AddSystem may grow the vector during the loop.
    for (size_t i = 0; i < _systems.size(); ++i) {  // systems added now run in this pass too
        auto [p, system] = _systems[i];
        if (p == phase && system != nullptr) system->StepFrame(_clock);
    }
}

void World::Step(float dt) {
    _clock.unscaledDeltaTime = dt;
    _clock.deltaTime = dt * _clock.timeScale;
    _clock.unscaledTime += dt;
    _clock.time += _clock.deltaTime;
    ++_clock.frameCount;

    RunStarts();
    RunSystems(FramePhase::Start);
    RunFixedSteps();
    RunUpdates();
    _scenes.Step();
    RunSystems(FramePhase::Update);
    RunSystems(FramePhase::Deliveries);
    _routines.StepWaits();
    RunSystems(FramePhase::Routines);
    RunSystems(FramePhase::Animation);
    RunTimers();
    RunSystems(FramePhase::Tweens);
    _routines.StepEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);
    RunDestroys();
    RunSystems(FramePhase::Destroy);
    std::erase_if(_systems, [](const auto& entry) { return entry.second == nullptr; });
}

void World::RunStarts() {
    // The list is moved out, so components woken by a Start call wait for the next frame instead
    // of extending this loop.
    auto pending = std::move(_pendingStart);
    _pendingStart.clear();
    for (const ComponentRef& ref : pending) {
        Component* c = ref.Get();
        if (c == nullptr || c->_started) continue;
        if (!c->_live) {
            _pendingStart.push_back(ref);  // starts on the first frame it is live
            continue;
        }
        c->_started = true;
        c->Start();
        // Start order becomes update order. RunUpdates follows in the same Step, so the first
        // Update comes in the frame of Start.
        _updating.push_back(ref);
    }
}

void World::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) return Console::Error("World: a fixed step of " + std::to_string(seconds) + " s is refused");
    _clock.fixedDeltaTime = seconds;
}

void World::RunFixedSteps() {
    // The fixed clock trails the scaled clock by less than a step; a frame longer than the cap
    // drops the rest of its time, as a stalled game does not replay its stall.
    _clock.fixedTime = std::max(_clock.fixedTime, _clock.time - _clock.maximumDeltaTime);
    const size_t count = _updating.size();  // components started during a step wait for the next frame
    while (_clock.fixedTime + _clock.fixedDeltaTime <= _clock.time) {
        _clock.fixedTime += _clock.fixedDeltaTime;
        RunHook(count, &Component::FixedUpdate);
    }
}

// Components started during updates wait for the next frame.
void World::RunUpdates() { RunHook(_updating.size(), &Component::Update); }

void World::RunHook(size_t count, void (Component::*hook)()) {
    for (size_t i = 0; i < count; ++i) {
        Component* c = _updating[i].Get();
        if (c != nullptr && c->_live) (c->*hook)();
    }
}

void World::Schedule(ComponentRef owner, std::function<void()> action, float seconds) {
    _timers.push_back({owner, {}, true, _clock.time + seconds, _clock.frameCount, std::move(action)});
}

void World::CancelScheduled(ComponentRef owner) {
    std::erase_if(_timers, [&](const Timer& t) { return t.hasOwner && t.owner == owner; });
    // Timers already taken out by RunTimers are marked, not erased, because that loop is walking
    // them by index.
    for (Timer& t : _dueTimers)
        if (t.hasOwner && t.owner == owner) t.cancelled = true;
}

bool World::Due(const Timer& timer) const {
    return timer.madeInFrame < _clock.frameCount && timer.fireAt <= _clock.time;
}

void World::RunTimers() {
    auto split = std::stable_partition(_timers.begin(), _timers.end(), [&](const Timer& t) { return !Due(t); });
    _dueTimers.assign(std::make_move_iterator(split), std::make_move_iterator(_timers.end()));
    _timers.erase(split, _timers.end());
    // By index: an action may cancel timers that are due in this same pass.
    for (size_t i = 0; i < _dueTimers.size(); ++i) {
        if (_dueTimers[i].cancelled) continue;
        if (!_dueTimers[i].hasOwner) {
            Destroy(_dueTimers[i].destroyTarget.Get());
        } else if (_dueTimers[i].owner) {
            auto action = std::move(_dueTimers[i].action);
            action();
        }
    }
    _dueTimers.clear();
}

void World::RunDestroys() {
    // Hooks run by a destroy may destroy more; those go in the same pass.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        // Components go before objects. If one was queued twice, the second handle is already
        // null.
        for (const ComponentRef& ref : components)
            if (Component* c = ref.Get()) DestroyNow(*c);
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (const ObjectRef& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
    // Handles of destroyed components stay in the update list until this sweep.
    std::erase_if(_updating, [](const ComponentRef& r) { return !r; });
}

// The hooks of a component that goes: routines and timers stop first, and none can be started
// from OnDisable or OnDestroy, since the component will not be there to run them.
void World::TearDown(Component& component) {
    component._destroying = true;
    _routines.StopAllOf(component);
    CancelScheduled(&component);
    if (component._live) {
        component._live = false;
        component.OnDisable();
    }
}

void World::TearDownHooks(Component& component) {
    // A component that was never active had no Awake, so it gets no OnDestroy either.
    if (component._awoken) component.OnDestroy();
}

void World::DestroyNow(Component& component) {
    GameObject& object = *component._object;
    TearDown(component);
    TearDownHooks(component);
    // The slot is released only after the hooks, so handles to the component still resolve inside
    // OnDisable and OnDestroy.
    Release(_componentSlots, _freeComponentSlots, component._id);
    std::erase_if(object._components, [&](const auto& c) { return c.get() == &component; });
}

void World::DestroyNow(GameObject& object) {
    object._destroying = true;
    // Children first, so a parent's OnDestroy still sees its subtree gone as the engine did.
    std::vector<GameObject*> children = object._children;
    for (GameObject* child : children) DestroyNow(*child);
    // Two passes: each component is disabled before the first OnDestroy runs. The size is read on
    // each turn because a hook may add components.
    for (size_t i = 0; i < object._components.size(); ++i) TearDown(*object._components[i]);
    for (size_t i = 0; i < object._components.size(); ++i) TearDownHooks(*object._components[i]);
    // Anything a hook re-parented here goes with it.
    while (!object._children.empty()) DestroyNow(*object._children.back());
    for (const auto& c : object._components) Release(_componentSlots, _freeComponentSlots, c->_id);
    // Taking itself out of the parent's list is also what lets the parent's loop over remaining
    // children end.
    std::erase(object._parent != nullptr ? object._parent->_children : _roots, &object);
    // Copied because the reset below frees the object; nothing may touch `object` after that.
    SlotId id = object._id;
    Release(_objectSlots, _freeObjectSlots, id);
    _objects[id.index].reset();
}

void World::DestroyAll() {
    std::vector<GameObject*> tops = _roots;
    for (GameObject* top : tops) {
        top->_destroying = true;
        DestroyNow(*top);
    }
    // RunDestroys is not run here, so whatever was queued before or by the hooks is dropped.
    _destroyObjects.clear();
    _destroyComponents.clear();
}

}  // namespace quill::engine
