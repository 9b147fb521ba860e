/*
 * Resolves handles to running tweens and acts on them. Every call looks the state up again by slot
 * and generation, so a handle whose tween has gone finds nothing and does nothing. Reads go
 * through State, changes through Settable, which also refuses tweens driven by a sequence. The
 * Sequence methods pass a small placing function to Build, which does the checks and moves a
 * child's ownership from the engine into the sequence.
 */
#include "platform/tween/tween.h"

#include "platform/engine/console.h"
#include "platform/tween/sequence_state.h"
#include "platform/tween/tween_engine.h"

namespace quill::tween {

detail::TweenState* TweenHandle::State() const {
    if (_engine == nullptr) return nullptr;
    detail::TweenState* state = _engine->Find(_slot, _generation);
    // A killed state can still be found until StepFrame sweeps it out, so the flag is tested as
    // well.
    return state != nullptr && !state->killed ? state : nullptr;
}

detail::TweenState* TweenHandle::Settable() const {
    detail::TweenState* state = State();
    if (state != nullptr && state->nested) {
        engine::Console::Warning("A tween inside a sequence is driven by the sequence; the call is ignored");
        return nullptr;
    }
    return state;
}

bool TweenHandle::IsActive() const { return State() != nullptr; }

bool TweenHandle::IsPlaying() const {
    detail::TweenState* state = State();
    return state != nullptr && !state->paused;
}

void TweenHandle::Pause() {
    // Only the flag changes: StepFrame skips a paused tween, so its delay and elapsed time stand
    // still.
    if (detail::TweenState* s = Settable()) s->paused = true;
}

void TweenHandle::Play() {
    if (detail::TweenState* s = Settable()) s->paused = false;
}

void TweenHandle::Kill(bool complete) {
    if (detail::TweenState* s = Settable()) _engine->Kill(*s, complete);
}

void TweenHandle::Complete() {
    detail::TweenState* s = Settable();
    if (s != nullptr && !s->Endless()) _engine->Kill(*s, true);
}

float TweenHandle::Duration() const {
    detail::TweenState* s = State();
    return s != nullptr ? s->duration : 0;
}

float TweenHandle::Elapsed() const {
    detail::TweenState* s = State();
    return s != nullptr ? static_cast<float>(s->elapsed) : 0;
}

template <class F>
Sequence& Sequence::Build(const TweenHandle* child, F place) {
    // The cast holds because TweenEngine::NewSequence pairs a Sequence handle with a
    // SequenceState.
    auto* sequence = static_cast<detail::SequenceState*>(Settable());
    if (sequence == nullptr) return *this;
    if (sequence->started) {
        engine::Console::Warning("A sequence cannot change once it has started playing");
        return *this;
    }
    if (child == nullptr) {
        place(*sequence, nullptr);
        return *this;
    }
    detail::TweenState* state = child->State();
    // The engine test matters because Adopt searches only this engine's own list. A child already
    // placed elsewhere is nested and is refused, so no tween gets two owners.
    if (state == nullptr || state == sequence || state->started || state->nested || child->_engine != _engine) {
        engine::Console::Warning("Only a new tween that has not started can be placed in a sequence");
        return *this;
    }
    place(*sequence, _engine->Adopt(*state));
    return *this;
}

using Owned = std::unique_ptr<detail::TweenState>;

Sequence& Sequence::Append(const TweenHandle& tween) {
    return Build(&tween, [](detail::SequenceState& s, Owned t) { s.Append(std::move(t)); });
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    return Build(&tween, [](detail::SequenceState& s, Owned t) { s.Join(std::move(t)); });
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    return Build(&tween, [at](detail::SequenceState& s, Owned t) { s.Insert(at, std::move(t)); });
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    return Build(&tween, [](detail::SequenceState& s, Owned t) { s.Prepend(std::move(t)); });
}

Sequence& Sequence::AppendCallback(engine::Callback<> callback) {
    // s.duration is read when the lambda runs, so the callback lands at the current end. Capturing
    // by reference works because Build calls the lambda before it returns, or not at all.
    return Build(nullptr, [&](detail::SequenceState& s, Owned) { s.InsertCallback(s.duration, std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float at, engine::Callback<> callback) {
    return Build(nullptr, [&](detail::SequenceState& s, Owned) { s.InsertCallback(at, std::move(callback)); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Build(nullptr, [seconds](detail::SequenceState& s, Owned) { s.AppendInterval(seconds); });
}

Sequence& Sequence::PrependInterval(float seconds) {
    return Build(nullptr, [seconds](detail::SequenceState& s, Owned) { s.PrependInterval(seconds); });
}

}  // namespace quill::tween
