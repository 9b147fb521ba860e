#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween_state.h"

namespace quill::tween::detail {

// Tweens and callbacks laid out on one timeline. Moving forward, entries are touched in timeline
// order; moving backward (a yoyo's return) in reverse order, so that of two tweens on one value the
// one nearer the current time writes last. An entry is touched only when its own position changes.
// The sequence's ease (Linear unless set) bends its own timeline.
class SequenceState final : public TweenState {
public:
    SequenceState() { ease = Ease::Linear; }

    // Places `tween` at `at` seconds (its own delay added); it plays its passes once, an endless
    // one a single pass.
    void Insert(double at, std::unique_ptr<TweenState> tween);
    void InsertCallback(double at, engine::Callback<> callback);
    void Append(std::unique_ptr<TweenState> tween) { Insert(duration, std::move(tween)); }
    void Join(std::unique_ptr<TweenState> tween) { Insert(_lastAt, std::move(tween)); }
    void AppendInterval(double seconds);
    void Prepend(std::unique_ptr<TweenState> tween);
    void PrependInterval(double seconds);

    void Rewind() override;

protected:
    void Apply(int64_t loop, double position) override;

private:
    struct Entry {
        double start = 0;
        std::unique_ptr<TweenState> tween;  // null for a callback
        engine::Callback<> callback;
        double at = -1;  // the entry's own position last applied; -1 before it was reached
    };
    void Add(Entry entry);
    void Shift(double seconds);
    void RewindEntries();
    void Touch(Entry& entry, double position, bool forward);

    std::vector<Entry> _entries;  // by start, ties in the order added
    double _lastAt = 0;
    double _cursor = 0;
    int64_t _loop = 0;
};

}  // namespace quill::tween::detail
