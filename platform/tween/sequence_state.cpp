/*
 * Plays tweens and callbacks along one timeline, kept as entries sorted by start time. The
 * building methods place entries and stretch `duration`; Apply then eases the position, rewinds
 * the entries when a new pass restarts, and calls Touch on them in the direction of travel. An
 * entry's `at` is its last local position, with -1 for one not reached yet.
 */
#include "platform/tween/sequence_state.h"

#include <algorithm>

namespace quill::tween::detail {

void SequenceState::Add(Entry entry) {
    // upper_bound puts an entry after those with the same start, so ties play in the order they
    // were added.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.start,
                               [](double start, const Entry& e) { return start < e.start; });
    _entries.insert(at, std::move(entry));
}

void SequenceState::Insert(double at, std::unique_ptr<TweenState> tween) {
    // An endless tween has no end to place on the timeline, so it is cut to one pass before
    // Length() is read.
    if (tween->Endless()) tween->loops = 1;
    tween->nested = true;
    // The delay becomes part of the start: at 1 with delay 0.5 and length 2, the entry starts at
    // 1.5 and ends at 3.5.
    double start = at + tween->delay;
    duration = static_cast<float>(std::max<double>(duration, start + tween->Length()));
    _lastAt = at;
    Add({start, std::move(tween), {}, -1});
}

void SequenceState::InsertCallback(double at, engine::Callback<> callback) {
    duration = static_cast<float>(std::max<double>(duration, at));
    _lastAt = at;
    Add({at, nullptr, std::move(callback), -1});
}

void SequenceState::AppendInterval(double seconds) {
    _lastAt = duration;
    duration = static_cast<float>(duration + seconds);
}

void SequenceState::Shift(double seconds) {
    for (Entry& e : _entries) e.start += seconds;
    duration = static_cast<float>(duration + seconds);
}

void SequenceState::Prepend(std::unique_ptr<TweenState> tween) {
    // Insert does this too, but Shift needs the finite length first.
    if (tween->Endless()) tween->loops = 1;
    Shift(tween->delay + tween->Length());
    Insert(0, std::move(tween));
}

void SequenceState::PrependInterval(double seconds) {
    Shift(seconds);
    _lastAt = 0;
}

void SequenceState::RewindEntries() {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (it->at < 0) continue;
        if (it->tween) {
            it->tween->Rewind();
            // A reached tween goes to 0, not -1, so it still counts as reached, while a callback
            // is armed again.
            it->at = 0;
        } else {
            it->at = -1;
        }
    }
    _cursor = 0;
}

void SequenceState::Rewind() {
    RewindEntries();
    _loop = 0;
    elapsed = 0;
}

void SequenceState::Touch(Entry& entry, double position, bool forward) {
    double local = position - entry.start;
    if (!entry.tween) {
        // Fires once per crossing in either direction; `at` is updated before the call.
        bool crossed = forward ? entry.at < 0 && local >= 0 : entry.at >= 0 && local <= 0;
        if (!crossed) return;
        entry.at = forward ? 0 : -1;
        entry.callback();
        return;
    }
    if (entry.at < 0 && local < 0) return;
    double clamped = std::clamp(local, 0.0, entry.tween->Length());
    // Skips a tween that already stands there, such as one past its end.
    if (clamped == entry.at || entry.tween->TargetGone()) return;
    entry.at = clamped;
    if (entry.tween->GoTo(clamped)) entry.tween->onComplete();
}

void SequenceState::Apply(int64_t loop, double position) {
    if (duration > 0) position = Evaluate(ease, static_cast<float>(position / duration)) * duration;
    // A restarting pass begins with every entry put back, latest first, so the earliest writes last.
    bool restarted = loop != _loop && loopType != LoopType::Yoyo;
    if (restarted) RewindEntries();
    _loop = loop;
    // Must follow RewindEntries, which resets the cursor to 0.
    bool forward = position >= _cursor;
    _cursor = position;
    // Callbacks may touch the sequence's own handle; entries are only read by index here.
    if (forward) {
        for (size_t i = 0; i < _entries.size() && !killed; ++i) Touch(_entries[i], position, true);
    } else {
        // Going back, later entries are undone first, so the earliest one has the last word on a
        // shared property.
        for (size_t i = _entries.size(); i-- > 0 && !killed;) Touch(_entries[i], position, false);
    }
}

}  // namespace quill::tween::detail
