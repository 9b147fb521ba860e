/*
 * Owns the running tweens of a world and moves them in StepFrame. Add stores a state in the active
 * list and in a slot; handles carry the slot number and generation, which Find checks. Ending or
 * killing a tween only sets its killed flag, because callbacks may reach the engine in the middle
 * of a pass over the list. The sweep at the end of StepFrame destroys such states, and their
 * destructors free the slots.
 */
#include "platform/tween/tween_engine.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/tween/sequence_state.h"

namespace quill::tween {

TweenEngine& Engine(engine::World& world) { return world.Service<TweenEngine>(); }

TweenEngine::~TweenEngine() {
    // States release their slots as they go; the slot table must outlive them.
    _active.clear();
}

Tween TweenEngine::Add(std::unique_ptr<detail::TweenState> state) {
    uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[index].state = state.get();
    state->_engine = this;
    state->_slot = index;
    // Made in frame 12, the tween is skipped by a StepFrame of frame 12 and first moves in frame
    // 13.
    state->bornFrame = world().clock().frameCount;
    _active.push_back(std::move(state));
    return Tween(this, index, _slots[index].generation);
}

Sequence TweenEngine::NewSequence() {
    Tween t = Add(std::make_unique<detail::SequenceState>());
    return Sequence(this, t._slot, t._generation);
}

void TweenEngine::ReleaseSlot(uint32_t slot) {
    _slots[slot].state = nullptr;
    // When slot 3 goes from generation 1 to 2, an old handle (3, 1) no longer matches, even once
    // the slot holds another tween.
    ++_slots[slot].generation;
    _freeSlots.push_back(slot);
}

detail::TweenState* TweenEngine::Find(uint32_t slot, uint32_t generation) const {
    if (slot >= _slots.size() || _slots[slot].generation != generation) return nullptr;
    return _slots[slot].state;
}

std::unique_ptr<detail::TweenState> TweenEngine::Adopt(detail::TweenState& state) {
    // Sequences are built right after their tweens are made, so the search from the back is short.
    for (size_t i = _active.size(); i-- > 0;)
        if (_active[i].get() == &state) return std::move(_active[i]);
    return nullptr;
}

void TweenEngine::StepFrame(const engine::FrameClock& clock) {
    // Tweens made while this runs (by callbacks) sit past `count` and wait for the next frame.
    size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        // The entry is fetched by index each time, since a callback that adds a tween may
        // reallocate the list. The state itself stays where it is on the heap until the sweep.
        detail::TweenState* state = _active[i].get();
        if (state == nullptr || state->killed || state->paused || state->bornFrame == clock.frameCount) continue;
        if (state->TargetGone()) {
            state->killed = true;
            continue;
        }
        double dt = state->ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;
        if (state->Advance(dt)) Finish(*state);
    }
    std::erase_if(_active, [](const auto& s) { return s == nullptr || s->killed; });
}

void TweenEngine::Finish(detail::TweenState& state) {
    state.onComplete();
    // onComplete may have killed the tween through its handle; that path has dealt with onKill
    // already, so it must not run twice.
    if (state.killed) return;
    state.killed = true;
    state.onKill();
}

void TweenEngine::Kill(detail::TweenState& state, bool complete) {
    if (state.killed) return;
    // Checked before GoTo, whose getter and setter need the target; onKill is left out too.
    if (state.TargetGone()) {
        state.killed = true;
        return;
    }
    if (complete && !state.Endless()) {
        state.delayElapsed = state.delay;
        if (state.GoTo(state.Length())) state.onComplete();
        if (state.killed) return;
    }
    state.killed = true;
    state.onKill();
}

template <class Match>
int TweenEngine::KillWhere(Match match, bool complete) {
    int killed = 0;
    size_t count = _active.size();  // a callback may add tweens; those are not asked
    for (size_t i = 0; i < count; ++i) {
        detail::TweenState* state = _active[i].get();
        if (state == nullptr || state->killed || !match(*state)) continue;
        Kill(*state, complete);
        ++killed;
    }
    return killed;
}

int TweenEngine::Kill(const engine::GameObject* target, bool complete) {
    // A null would otherwise match each tween whose targetObject gives null, such as one bound
    // only to a component.
    if (target == nullptr) return 0;
    return KillWhere([target](const detail::TweenState& s) { return s.targetObject.Get() == target; }, complete);
}

int TweenEngine::Kill(const engine::Component* target, bool complete) {
    if (target == nullptr) return 0;
    return KillWhere([target](const detail::TweenState& s) { return s.targetComponent.Get() == target; }, complete);
}

void TweenEngine::KillAll(bool complete) {
    KillWhere([](const detail::TweenState&) { return true; }, complete);
}

size_t TweenEngine::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_active.begin(), _active.end(), [](const auto& s) { return s && !s->killed; }));
}

}  // namespace quill::tween
