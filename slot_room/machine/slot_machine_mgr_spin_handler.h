#pragma once

#include <memory>

#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace Quillamor::API::CreateSlotBetReply {
class ResponseData;
}

class SlotMachine;

// The manual spin, from the reels' start to the point where the machine is free again: the reels
// start together and spin until the bet's result arrives, stop one after another (slower once two
// scatters are in), the player's data is fetched again and the post-stop sequence presents the
// result: its win, then the first feature that applies (bonus game, theme jackpot, free-spin
// award), then the next free spin or the finish with a pending level-up. The server decides all
// of it. The auto-spin handler derives it and runs its own variant of the sequence.
class SlotMachineMgr_SpinHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachineMgr_SpinHandler)
public:
    using ResponseData = Quillamor::API::CreateSlotBetReply::ResponseData;

    bool _isProcessSpinning = false;  // between the spin's start and the handler being free again

    bool IsProcessingSpin() const { return _isProcessSpinning; }
    // A bet of this handler is out and its result not yet taken.
    bool IsAwaitingResult() const { return _isAwaitingResult; }

    // The player's paid spin: taken only while the machine is free, which it is not from here on,
    // so a second press before the first result changes nothing. Debits, sends the bet and starts
    // the reels; false when nothing started.
    bool BetAndSpin();
    // Debits, sends the bet and starts the reels of this handler, busy machine or not (auto-spin
    // keeps the machine busy between its spins); false when nothing started.
    bool PlaceAndSpin();
    // The reels start, all at once; nothing while a spin runs.
    void Spin();
    // The last spin's win display goes; whether this spin is a free one is taken now.
    void Reset();
    // The result of the awaited bet: the reels learn their symbols and stop one after another.
    // A result that no bet awaits is logged and not taken.
    virtual void StopSpin(std::shared_ptr<ResponseData> reply);
    // The player's data is fetched again (not while a bonus game waits), then the sequence runs.
    void SynDataAfterStop();
    // Starts a run of the post-stop sequence; a run still going is ended first.
    virtual void HandlingAfterStop();
    // The close of the bonus game and the theme jackpot: the player record again, then a new run.
    void ContinueToHandlingAferStopCoroutine();

protected:
    virtual quill::engine::Routine HandlingAfterStopCoroutine();

    // The steps of the sequence, for the variants.
    quill::engine::Routine PresentWin(quill::data::Decimal win);
    quill::engine::Routine PlayBonusGame();
    quill::engine::Routine PlayThemeJackpot();
    quill::engine::Routine AwardFreeSpins();
    quill::engine::Routine NextFreeSpinOrFinish(quill::data::Decimal win);
    quill::engine::Routine ShowFreeSpinReward();
    // The free spin's bet and its reels, once the announcement is closed and no popup shows.
    quill::engine::Routine StartNextFreeSpin();
    virtual void Finish();
    // The machine is free and no free-spin series runs.
    void ReleaseMachine();
    // The auto-spin handler's variant of the sequence (see there).
    virtual bool IsAutoSpinVariant() const { return false; }

    bool _continueSpin = true;  // false while the free-spin announcement is open

private:
    quill::engine::Routine StaggeredStop();
    void OnBetCancelled();
    void OnFreeSpinPopupClosed() { _continueSpin = true; }
    void OnFreeSpinRewardClosed();

    bool _isAwaitingResult = false;
    quill::engine::RoutineHandle _sequence;
    quill::data::Decimal _rewardTotal;  // the free-spin series just ended
    quill::data::Decimal _rewardTimes;  // that total over the awarding bet
};
