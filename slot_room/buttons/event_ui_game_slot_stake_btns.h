#pragma once

#include "core/audio/sfx_clip_type.h"
#include "core/buttons/event_game_button.h"
#include "slot_room/bet/slot_mgr_slot_interaction_handler.h"

namespace Quillamor::Events {

// The bottom bar's buttons that change the stake: each, after the base click, applies its step to
// the room's lines and bet when the room has its slot manager.
class EventUIGameSlotStakeBtn : public EventGameButton {
public:
    void OnClickButton() override;

protected:
    virtual void Apply(Quillamor::Mgrs::SlotMgr_SlotInteractionHandler& bets) = 0;
    // The click sound of the lines and bet buttons, which replaces the base sound.
    static void PlayStakeSound(Quillamor::Mgrs::SFXClipType clip);
};

class EventUIGameSlotIncreaseLinesBtn : public EventUIGameSlotStakeBtn {
    QUILL_COMPONENT(EventUIGameSlotIncreaseLinesBtn)
public:
    void PlayBtnOnClickSound() override { PlayStakeSound(Quillamor::Mgrs::SFXClipType::SlotMacLineBtnClip); }

protected:
    void Apply(Quillamor::Mgrs::SlotMgr_SlotInteractionHandler& bets) override { bets.IncreaseLines(); }
};

class EventUIGameSlotDecreaseLinesBtn : public EventUIGameSlotStakeBtn {
    QUILL_COMPONENT(EventUIGameSlotDecreaseLinesBtn)
public:
    void PlayBtnOnClickSound() override { PlayStakeSound(Quillamor::Mgrs::SFXClipType::SlotMacLineBtnClip); }

protected:
    void Apply(Quillamor::Mgrs::SlotMgr_SlotInteractionHandler& bets) override { bets.DecreaseLines(); }
};

class EventUIGameSlotIncreaseBetBtn : public EventUIGameSlotStakeBtn {
    QUILL_COMPONENT(EventUIGameSlotIncreaseBetBtn)
public:
    void PlayBtnOnClickSound() override { PlayStakeSound(Quillamor::Mgrs::SFXClipType::SlotMacBetChangeBtnClip); }

protected:
    void Apply(Quillamor::Mgrs::SlotMgr_SlotInteractionHandler& bets) override { bets.IncreaseBet(); }
};

class EventUIGameSlotDecreaseBetBtn : public EventUIGameSlotStakeBtn {
    QUILL_COMPONENT(EventUIGameSlotDecreaseBetBtn)
public:
    void PlayBtnOnClickSound() override { PlayStakeSound(Quillamor::Mgrs::SFXClipType::SlotMacBetChangeBtnClip); }

protected:
    void Apply(Quillamor::Mgrs::SlotMgr_SlotInteractionHandler& bets) override { bets.DecreaseBet(); }
};

class EventUIGameSlotMaxBetBtn : public EventUIGameSlotStakeBtn {
    QUILL_COMPONENT(EventUIGameSlotMaxBetBtn)

protected:
    void Apply(Quillamor::Mgrs::SlotMgr_SlotInteractionHandler& bets) override { bets.MaxBet(); }
};

}  // namespace Quillamor::Events
