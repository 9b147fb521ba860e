#pragma once

#include <cstdint>

#include "platform/engine/delegate.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_state.h"

namespace quill::tween {

class TweenEngine;

// A weak handle to a tween or sequence. It reads as dead once the tween has ended, been killed or
// died with its target; every call on a dead handle does nothing. Handles must not outlive their
// world. A tween placed in a sequence is driven by it: its handle then only reads.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    void Pause();
    void Play();
    // Stops where it stands and runs OnKill; with `complete`, first jumps to the end as Complete()
    // does (an endless tween is only stopped).
    void Kill(bool complete = false);
    // Jumps to the end, writes the end value and runs OnComplete, then OnKill. No effect on an
    // endless tween.
    void Complete();
    float Duration() const;  // one pass, without the delay
    float Elapsed() const;   // seconds played, every pass, without the delay

protected:
    friend class TweenEngine;
    friend class Sequence;
    TweenHandle(TweenEngine* engine, uint32_t slot, uint32_t generation)
        : _engine(engine), _slot(slot), _generation(generation) {}
    detail::TweenState* State() const;
    // The state when it may still be set up: alive and not yet driven by a sequence.
    detail::TweenState* Settable() const;

    TweenEngine* _engine = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// Settings and callbacks, written to chain: `LocalMoveX(o, 3, 1).SetEase(Ease::OutQuint).OnComplete(cb)`.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self& SetEase(Ease ease) { return Set([&](auto& s) { s.ease = ease; }); }
    Self& SetDelay(float seconds) { return Set([&](auto& s) { s.delay = seconds < 0 ? 0 : seconds; }); }
    // `loops` passes in all; -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](auto& s) {
            s.loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
            s.loopType = type;
        });
    }
    // With true, moves by the unscaled frame time: a time scale of 0 does not stop it.
    Self& SetUpdate(bool ignoreTimeScale) { return Set([&](auto& s) { s.ignoreTimeScale = ignoreTimeScale; }); }
    // The tween dies silently with `target`.
    Self& SetTarget(engine::ObjectRef target) { return Set([&](auto& s) { s.targetObject = target; }); }
    Self& SetTarget(engine::ComponentRef target) { return Set([&](auto& s) { s.targetComponent = target; }); }
    Self& OnStart(engine::Callback<> cb) { return Set([&](auto& s) { s.onStart = std::move(cb); }); }
    Self& OnUpdate(engine::Callback<> cb) { return Set([&](auto& s) { s.onUpdate = std::move(cb); }); }
    Self& OnStepComplete(engine::Callback<> cb) { return Set([&](auto& s) { s.onStepComplete = std::move(cb); }); }
    Self& OnComplete(engine::Callback<> cb) { return Set([&](auto& s) { s.onComplete = std::move(cb); }); }
    Self& OnKill(engine::Callback<> cb) { return Set([&](auto& s) { s.onKill = std::move(cb); }); }

protected:
    template <class F>
    Self& Set(F write) {
        if (detail::TweenState* s = Settable()) write(*s);
        return static_cast<Self&>(*this);
    }
};

// A tween of one value.
class Tween : public TweenSettings<Tween> {
public:
    using TweenSettings::TweenSettings;
    // The end is an offset from the value at the start.
    Tween& SetRelative(bool relative = true) { return Set([&](auto& s) { s.SetRelative(relative); }); }
    // Every written value rounded to whole units.
    Tween& SetSnapping(bool snapping = true) { return Set([&](auto& s) { s.SetSnapping(snapping); }); }
    // Plays from the given value to the current one; the given value is written at once.
    // Call after SetRelative / SetSnapping when those are wanted.
    Tween& From() { return Set([](auto& s) { s.MakeFrom(); }); }
};

// Tweens and callbacks on one timeline. Built before it first moves; later changes are refused
// with a log line.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;
    // At the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // At the start of the last thing added.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendCallback(engine::Callback<> callback);
    Sequence& InsertCallback(float at, engine::Callback<> callback);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

private:
    template <class F>
    Sequence& Build(const TweenHandle* child, F place);
};

}  // namespace quill::tween
