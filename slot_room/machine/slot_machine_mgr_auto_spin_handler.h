#pragma once

#include <cstdint>

#include "platform/engine/routine.h"
#include "slot_room/machine/slot_machine_mgr_spin_handler.h"

// Auto-spin: paid spins one after another, resting between them, until the count runs out, the
// player stops it or the coins no longer cover a spin. Free spins won on the way are played by
// this handler and do not use up the count. Its variant of the post-stop sequence
// (`IsAutoSpinVariant`): a win's coin-count sound first, 2 s more after the bonus game opens, an
// award that keeps the series' total (and the awarding bet when it names none), and a finish that
// starts the rest, after the level-up popup when one opens.
class SlotMachineMgr_AutoSpinHandler : public SlotMachineMgr_SpinHandler {
    QUILL_COMPONENT(SlotMachineMgr_AutoSpinHandler)
public:
    static constexpr int32_t kWithoutLimit = -1;

    bool _isAutoSpin = false;            // auto-spin is on
    bool _isAutoSpinDelay = false;       // resting before the next auto spin
    float _autoSpinRestTime = 1.8f;      // the rest
    float _tmpAutoSpinRestTime = 1.8f;   // the rest clock
    int32_t _autoSpinTimes = 0;          // auto spins still to start; `kWithoutLimit`, or 0 for none

    void Fields(quill::engine::FieldVisitor& v) override { v("_autoSpinRestTime", _autoSpinRestTime); }

    bool IsAutoSpinOn() const { return _isAutoSpin; }

    // Starts auto-spin with that count: the first spin 0.3 s later, when the coins still exceed
    // the cost.
    void AutoSpin(int32_t autoSpinTimes);
    void StopAutoSpin();
    // The rest before the next auto spin begins, once no free spin and no bonus game waits.
    void StartsAutoSpinDelayCountDown();

protected:
    void Update() override;
    void Finish() override;
    bool IsAutoSpinVariant() const override { return true; }

private:
    quill::engine::Routine FirstAutoSpin();
    // The next spin of the series, once no popup shows; true when it started.
    bool SpinNext();
    void StopShortOfCoins();
};
