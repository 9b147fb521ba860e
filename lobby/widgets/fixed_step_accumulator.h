#pragma once

// Fixed-rate steps for the mega-jackpot displays, counted from the scaled frame time until the
// engine's own fixed step drives them: every whole step of `kFixedDeltaTime` the frames have
// passed runs `step(kFixedDeltaTime)`, none at a time scale of 0, at most a third of a second's
// worth a frame (a stall is not replayed).
class FixedStepAccumulator {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3;

    template <class Step>
    void Run(float frameDelta, Step step) {
        _pending += frameDelta < kMaxFrameTime ? frameDelta : kMaxFrameTime;
        while (_pending >= kFixedDeltaTime) {
            _pending -= kFixedDeltaTime;
            step(kFixedDeltaTime);
        }
    }

private:
    float _pending = 0;
};
