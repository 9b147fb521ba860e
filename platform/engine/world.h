#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/frame_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/scene_manager.h"

namespace quill::engine {

class Template;

// The scene and its frame loop. One world runs at a time on the main thread; the most recently
// created live world is `World::Current()`, which the engine's free functions use.
//
// One frame, `Step(dt)`, runs these phases in order:
//   Start       Start of components that became live since the last frame; then systems; then
//               the fixed-rate steps: FixedUpdate of every live, started component, in start
//               order, once per whole fixed step (`FixedDeltaTime`, scaled seconds) the scaled
//               clock has passed since the last one, so zero or more a frame, none at time scale 0,
//               and at most `maximumDeltaTime` worth a frame
//   Update      Update of every live, started component, in start order; then the scene step
//               (SceneManager::Step: loads and unloads asked for in earlier frames); then systems
//   Deliveries  systems: HTTP replies, drained socket events, SDK results
//   Routines    routines waiting for seconds, the next frame or a condition; then systems
//   Animation   systems: animation state machines
//   Tweens      timers (Invoke, delayed Destroy); then systems: tweens, audio clocks
//   EndOfFrame  routines waiting for the end of the frame; then systems: canvas layout
//   Destroy     objects and components destroyed during the frame go; then systems: the input
//               forgets the frame's touches
// A routine's wait (of 0 seconds too) or a timer made during frame F comes due in F+1 at the
// earliest, wherever in F it was made; an end-of-frame wait resumes in the next end-of-frame pass,
// F's own when it was made before that pass.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- objects
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& description, GameObject* parent = nullptr);
    // Copies a live object with its current field values; references inside the copied tree
    // point into the copy, references outside it are kept.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object stays readable until then.
    void Destroy(GameObject* object);
    void Destroy(GameObject* object, float seconds);
    void Destroy(Component* component);
    std::vector<GameObject*> Roots() const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    // --- frame loop
    void Step(float dt);
    const FrameClock& clock() const { return _clock; }
    float timeScale() const { return _clock.timeScale; }
    void SetTimeScale(float scale) { _clock.timeScale = scale < 0 ? 0 : scale; }
    // The fixed-rate step's length in seconds; a value that is not above 0 is refused (logged).
    void SetFixedDeltaTime(float seconds);
    void AddSystem(FramePhase phase, FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    // --- services
    Random& random() { return _random; }
    RoutineScheduler& routines() { return _routines; }
    ComponentRegistry& registry() { return _registry; }
    AssetLibrary& assets() { return _assets; }
    SceneManager& scenes() { return _scenes; }
    // One instance per world of a service of another engine area (input, UI updates, ...), made on
    // first use, from the world when it takes one, and destroyed after every object.
    template <class T>
    T& Service();

    // Calls `action` after `seconds` of scaled time unless `owner` is gone by then.
    void Schedule(ComponentRef owner, std::function<void()> action, float seconds);
    void CancelScheduled(ComponentRef owner);

    // --- scene singletons: one registered component per key (a manager type) in this world. The
    // registration reads as null once the component is gone, so a later one of the same key may
    // take its place.
    Component* FindSingleton(std::type_index key) const;
    void SetSingleton(std::type_index key, Component* component) { _singletons[key] = component; }

    // A readable dump of a subtree (every root when null): names, active flags, components and
    // their fields.
    std::string Dump(const GameObject* root = nullptr) const;

    // --- handle look-ups
    GameObject* ObjectAt(SlotId id) const;
    Component* ComponentAt(SlotId id) const;

private:
    friend class GameObject;
    friend class Component;
    friend class TemplateBuilder;

    template <class T>
    struct Slot {
        T* item = nullptr;
        uint32_t generation = 1;
    };
    struct Timer {
        ComponentRef owner;
        ObjectRef destroyTarget;
        bool hasOwner = false;
        double fireAt = 0;
        int64_t madeInFrame = 0;  // a timer always spans a frame, as a routine's wait does
        std::function<void()> action;
        bool cancelled = false;
    };

    SlotId Register(GameObject* object);
    SlotId Register(Component* component);
    template <class T>
    static SlotId Allocate(std::vector<Slot<T>>& slots, std::vector<uint32_t>& free, T* item);
    template <class T>
    static void Release(std::vector<Slot<T>>& slots, std::vector<uint32_t>& free, SlotId id);

    void BringToLife(Component& component);
    void RefreshLive(Component& component);
    void RefreshSubtree(GameObject& object);
    void StopRoutinesOf(GameObject& object);
    void RunSystems(FramePhase phase);
    void RunStarts();
    void RunUpdates();
    void RunFixedSteps();
    // `hook` of the first `count` updating components that are live.
    void RunHook(size_t count, void (Component::*hook)());
    void RunTimers();
    bool Due(const Timer& timer) const;
    void RunDestroys();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void TearDown(Component& component);
    void TearDownHooks(Component& component);
    void DestroyAll();

    FrameClock _clock;
    Random _random;
    RoutineScheduler _routines{_clock};
    ComponentRegistry _registry;
    AssetLibrary _assets;
    SceneManager _scenes{*this};

    std::vector<Slot<GameObject>> _objectSlots;
    std::vector<uint32_t> _freeObjectSlots;
    std::vector<Slot<Component>> _componentSlots;
    std::vector<uint32_t> _freeComponentSlots;
    std::vector<std::unique_ptr<GameObject>> _objects;  // owner of every object, by slot index
    std::vector<GameObject*> _roots;                     // objects without a parent, in order

    std::vector<ComponentRef> _pendingStart;
    std::vector<ComponentRef> _updating;
    std::vector<ObjectRef> _destroyObjects;
    std::vector<ComponentRef> _destroyComponents;
    std::vector<Timer> _timers;
    std::vector<Timer> _dueTimers;  // the timers being fired, still cancellable
    std::vector<std::pair<FramePhase, FrameSystem*>> _systems;  // removed ones are null until the frame ends
    std::unordered_map<std::type_index, ComponentRef> _singletons;

    struct ServiceEntry {
        const void* type;
        std::unique_ptr<void, void (*)(void*)> instance;
    };
    template <class T>
    static constexpr char kServiceType = 0;  // its address names the type
    std::vector<ServiceEntry> _services;

    World* _previous = nullptr;
    int _buildDepth = 0;  // inside a template build: hooks wait until the tree is whole
};

template <class T>
T& World::Service() {
    for (const ServiceEntry& s : _services)
        if (s.type == &kServiceType<T>) return *static_cast<T*>(s.instance.get());
    T* made;
    if constexpr (std::is_constructible_v<T, World&>) {
        made = new T(*this);
    } else {
        made = new T();
    }
    _services.push_back({&kServiceType<T>, {made, [](void* p) { delete static_cast<T*>(p); }}});
    return *made;
}

template <class T>
T* World::FindObjectOfType() const {
    for (const auto& slot : _componentSlots)
        if (auto* t = dynamic_cast<T*>(slot.item)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& slot : _componentSlots)
        if (auto* t = dynamic_cast<T*>(slot.item)) out.push_back(t);
    return out;
}

}  // namespace quill::engine
