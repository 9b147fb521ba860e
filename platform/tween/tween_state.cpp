/*
 * Keeps the clock of one tween and turns elapsed time into passes. Advance uses up the delay and
 * hands the rest to GoTo, which runs Startup once, finishes the passes crossed and writes the
 * current position through Apply. GoTo reports the end only when no callback has killed the tween.
 */
#include "platform/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/tween_engine.h"

namespace quill::tween::detail {

TweenState::~TweenState() {
    if (_engine != nullptr) _engine->ReleaseSlot(_slot);
}

double TweenState::Length() const {
    return Endless() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

bool TweenState::TargetGone() const {
    if (targetObject.id().generation != 0 && !targetObject) return true;
    return targetComponent.id().generation != 0 && !targetComponent;
}

bool TweenState::Advance(double dt) {
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return false;
        // With a delay of 0.5, 0.4 already waited and a step of 0.25, the 0.15 left over is played
        // in the same step.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    return GoTo(elapsed + dt);
}

int64_t TweenState::LoopAt(double time) const {
    auto loop = static_cast<int64_t>(std::floor(time / duration));
    // Three passes of 2 seconds at time 6 give 3, capped to 2, so the end is position 2 of the
    // last pass and not the start of a fourth.
    return loops > 0 ? std::min<int64_t>(loop, loops - 1) : loop;
}

void TweenState::ApplyLoop(int64_t loop, double position) {
    bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(loop, backward ? duration - position : position);
}

bool TweenState::GoTo(double time) {
    if (!started) {
        started = true;
        Startup();
        onStart();
        if (killed) return false;
    }
    if (duration <= 0) {
        // Nothing to play through: land on the end at once, whatever the loops.
        ApplyLoop(loops > 1 ? loops - 1 : 0, 0);
        onUpdate();
        onStepComplete();
        return !killed;
    }
    double length = Length();
    time = std::clamp(time, 0.0, length);
    int64_t from = LoopAt(elapsed), to = LoopAt(time);
    // Going from 0.5 to 2.25 with passes of 1 second ends passes 0 and 1 here, then writes 0.25
    // into pass 2 below.
    if (time >= elapsed)
        for (int64_t loop = from; loop < to && !killed; ++loop) {
            ApplyLoop(loop, duration);
            onStepComplete();
        }
    elapsed = time;
    if (killed) return false;
    ApplyLoop(to, time - static_cast<double>(to) * duration);
    onUpdate();
    bool done = time >= length;
    if (done) onStepComplete();
    return done && !killed;
}

void TweenState::Rewind() {
    elapsed = 0;
    if (started) Apply(0, 0);
}

}  // namespace quill::tween::detail
