#include "platform/engine/component.h"

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace quill::engine {

World& Component::world() const { return _object->world(); }

const std::vector<std::unique_ptr<Component>>& Component::SiblingComponents() const { return _object->components(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    world().BringToLife(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroying || _object->destroying()) {
        Console::Warning("Coroutine couldn't be started because '" + std::string(TypeName()) + "' of '" +
                         _object->name() + "' is being destroyed");
        return {};
    }
    // The component's own enabled flag isn't checked, so a disabled component on an active object
    // can still start a routine.
    if (!_object->activeInHierarchy()) {
        Console::Warning("Coroutine couldn't be started because the game object '" + _object->name() +
                         "' is inactive");
        return {};
    }
    return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { world().routines().Stop(routine); }

void Component::StopAllRoutines() { world().routines().StopAllOf(*this); }

void Component::Invoke(std::function<void()> action, float seconds) {
    world().Schedule(this, std::move(action), seconds);
}

void Component::Invoke(std::string_view method, float seconds) {
    const MethodTable* table = Methods();
    const MethodTable::Method* m = table != nullptr ? table->Find(method) : nullptr;
    if (m == nullptr) {
        Console::Warning("Trying to Invoke method: " + std::string(TypeName()) + "." + std::string(method) +
                         " couldn't be called.");
        return;
    }
    // The name is resolved before the wait and the delayed call keeps the pointer m, so the method
    // table must outlive it.
    world().Schedule(this, [this, m] { (*m)(*this); }, seconds);
}

void Component::CancelInvoke() { world().CancelScheduled(this); }

}  // namespace quill::engine
