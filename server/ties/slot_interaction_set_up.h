#pragma once

namespace Quillamor::Mgrs {

// Provided by the slot room's lines-and-bet handler (`SlotMgr_SlotInteractionHandler`,
// Frameworks::Provide): the enter-room flow has it take the line counts and bets of the room just
// chosen, as soon as that flow is handed over.
class ISlotInteractionSetUp {
public:
    virtual ~ISlotInteractionSetUp() = default;
    // The handler's `Init`: the lines and bets of the selected casino's selected room.
    virtual void InitSlotInteraction() = 0;
};

}  // namespace Quillamor::Mgrs
