#pragma once

#include <cstdint>

#include "platform/engine/component.h"

// The win-line cycle after a spin has stopped: all win lines together, then each alone in the
// result's order, then all again, until the next spin. A phase shows for `_winPayLineAnimTime`,
// then the lines are asked to stop and the next phase follows after `_delayWinPayLineAnimTime`
// (twice that after the all-lines phase). While a line shows alone its wilds animate and its
// other winning symbols blink.
class SlotMachineMgr_ShowPayLineHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachineMgr_ShowPayLineHandler)
public:
    bool _isShownWinPayLineAnim = false;    // the cycle runs
    float _winPayLineAnimTime = 1.5f;       // how long a phase shows
    float _tmpWinPayLineAnimTime = 1.5f;    // the show clock
    float _delayWinPayLineAnimTime = 0.7f;  // the gap after a phase
    float _tmpDelayWinPayLineAnimTime = 0.7f;  // the gap clock
    int32_t _lastWinPayLineArrayIndex = -1;  // the win line shown alone; -1 for the all-lines phase
    bool _isCalled = false;                  // the current gap has begun
    bool _isPlayedOnceWildSFX = false;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_winPayLineAnimTime", _winPayLineAnimTime);
        v("_delayWinPayLineAnimTime", _delayWinPayLineAnimTime);
    }

    // Every win line of the current result in reply order: with `isSetColor` it takes the next
    // colour; without, it shows and pulses (reset first when the result has two or more).
    void ShowPayLine(bool isSetColor);
    // That win line shows alone from the start of its pulse; the others are asked to stop.
    void ShowSpecificWinPayLine(int winPayLineId);
    // The cycle starts with the all-lines phase on the next frame.
    void StartWinPayLineAnim();
    // The next phase.
    void SwapeSpecificWinPayLine();
    void ResetPayLineAnimation();
    // Every line is reset and hidden, also one that hid itself half-way through its pulse, so that
    // each spin's lines start from the same state.
    void DisableAllPayLineInstances();

protected:
    void Update() override;

private:
    void StopShownLines();
    void ShowAllLinesPhase();
};
