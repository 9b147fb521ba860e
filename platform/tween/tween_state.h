#pragma once

#include <cstdint>

#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "platform/tween/ease.h"

namespace quill::tween {

class TweenEngine;

// How a tween plays again after each pass: from its start, back and forth, or on from where the
// last pass ended (the change added once more per pass).
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

// One running tween or sequence: its settings, its callbacks and where it stands. The engine owns
// top-level ones; a sequence owns those placed in it.
class TweenState {
public:
    TweenState() = default;
    virtual ~TweenState();
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    float duration = 0;  // one pass, in seconds
    float delay = 0;
    int loops = 1;  // passes; -1 plays for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool ignoreTimeScale = false;
    engine::ObjectRef targetObject;
    engine::ComponentRef targetComponent;
    engine::Callback<> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool started = false;
    bool paused = false;
    bool killed = false;
    bool nested = false;        // placed in a sequence, which drives it
    int64_t bornFrame = 0;      // frames begun when it was made: it first moves in the next one
    double delayElapsed = 0;
    double elapsed = 0;         // seconds played since the start, the delay left out

    bool Endless() const { return loops < 0; }
    // Every pass together; infinity for an endless tween.
    double Length() const;
    bool TargetGone() const;

    // Advances by `dt` seconds, the delay first; true when this call reached the end.
    bool Advance(double dt);
    // Moves to `time` seconds from the start (delay left out), starting the tween first if need
    // be; true when `time` is the end.
    bool GoTo(double time);
    // Back to the start of the first pass without any callback (a restarting sequence).
    virtual void Rewind();

    // Settings only value tweens have.
    virtual void SetRelative(bool) {}
    virtual void SetSnapping(bool) {}
    virtual void MakeFrom() {}

protected:
    // Takes the start values from the target; runs once, when the tween first moves.
    virtual void Startup() {}
    // Writes the value at `position` seconds into pass `loop` (already turned around for the
    // backward passes of a yoyo).
    virtual void Apply(int64_t loop, double position) = 0;

private:
    friend class quill::tween::TweenEngine;
    int64_t LoopAt(double time) const;
    void ApplyLoop(int64_t loop, double position);

    TweenEngine* _engine = nullptr;
    uint32_t _slot = 0;
};

}  // namespace detail
}  // namespace quill::tween
