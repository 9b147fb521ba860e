#pragma once

#include "server/state/game_mgr.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"
#include "slot_room/machine/slot_machine_mgr.h"

// The machine's parts as a spin handler reaches them. A spin starts only when all are there
// (`MachineComplete`), so its later steps take them as given.
namespace Quillamor::Mgrs::Machine {

inline SlotMachineMgr& Mgr() { return *SlotMachineMgr::instance(); }
inline SlotMachineMgr_SlotMachineHandler& Reels() { return *Mgr()._slotMachineHandler.Get(); }
inline SlotMachineMgr_ScatterHandler& Scatter() { return *Mgr()._scatterHandler.Get(); }
inline SlotMachineMgr_BonusHandler& Bonus() { return *Mgr()._bonusHandler.Get(); }
inline GameMgr_CasinoRoomSlotBetHandler& Results() { return *GameMgr::instance()->_casinoRoomSlotBetHandler.Get(); }

// The manager with its reels, scatter and bonus handlers, and the spin-result store; logged when not.
bool MachineComplete();

}  // namespace Quillamor::Mgrs::Machine
