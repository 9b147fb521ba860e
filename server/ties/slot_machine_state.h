#pragma once

#include "platform/data/decimal.h"

namespace Quillamor::Mgrs {

// Provided by the slot room's machine manager (`SlotMachineMgr`, Frameworks::Provide) while a room
// is loaded, so the stores and the popups can ask about the running machine without reaching into
// the slot room. No provider means no slot machine is loaded.
class ISlotMachineState {
public:
    virtual ~ISlotMachineState() = default;
    // A free-spin series is running (`_scatterHandler._isFreeSpin`).
    virtual bool IsFreeSpin() const = 0;
    // The spin in progress is a free spin (`_isScatterEffect`).
    virtual bool IsScatterEffect() const = 0;
    // The free-spin total of the current series (`_accumulatedScatterAmt`).
    virtual quill::data::Decimal AccumulatedScatterAmount() const = 0;
    // The manual spin handler is processing a spin, or auto-spin is on: the room may not be left.
    virtual bool IsSpinningOrAutoSpinning() const = 0;
};

}  // namespace Quillamor::Mgrs
