#pragma once

#include <functional>

#include "platform/tween/tween_state.h"
#include "platform/tween/tween_value.h"

namespace quill::tween::detail {

// A tween of one value reached through a getter and a setter.
template <class T>
class Tweener final : public TweenState {
public:
    Tweener(std::function<T()> get, std::function<void(T)> set, T target)
        : _get(std::move(get)), _set(std::move(set)), _target(target) {}

    // Rewrites the start once it is known, given the end: for angles, the same direction expressed
    // so that the way to the end is the shortest. The end value itself is always written exactly.
    T (*resolveStart)(T start, T end) = nullptr;

    void SetRelative(bool relative) override { _relative = relative; }
    void SetSnapping(bool snapping) override { _snapping = snapping; }
    // The given value becomes the start, written at once; the current value becomes the end.
    void MakeFrom() override {
        T current = _get();
        _start = _relative ? current + _target : _target;
        _end = current;
        _from = true;
        Write(_start);
    }

protected:
    void Startup() override {
        if (_from) return;
        _start = _get();
        _end = _relative ? _start + _target : _target;
        if (resolveStart != nullptr) _start = resolveStart(_start, _end);
    }

    void Apply(int64_t loop, double position) override {
        float share = Evaluate(ease, duration > 0 ? static_cast<float>(position / duration) : 1.0f);
        T from = _start, to = _end;
        if (loopType == LoopType::Incremental && loop > 0) {
            T step = (_end - _start) * static_cast<float>(loop);
            from = _start + step;
            to = _end + step;
        }
        Write(share >= 1 ? to : share <= 0 ? from : Blend(from, to, share));
    }

private:
    void Write(T value) { _set(_snapping ? Snap(value) : value); }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _target;
    T _start{}, _end{};
    bool _relative = false, _snapping = false, _from = false;
};

}  // namespace quill::tween::detail
