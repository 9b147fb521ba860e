#include "slot_room/machine/slot_machine_mgr.h"

#include "core/debug/game_log.h"

void SlotMachineMgr::Init() {
    if (_isInitialized) {
        Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "The slot machine is set up already");
        return;
    }
    _isInitialized = true;
    if (_slotMachineHandler) {
        _slotMachineHandler->Init();
    } else {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "The slot machine has no reels to set up");
    }
    onInit();
}
