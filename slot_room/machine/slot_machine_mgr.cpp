#include "slot_room/machine/slot_machine_mgr.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "server/state/game_mgr.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"
#include "slot_room/machine/win_presentation_steps.h"

void SlotMachineMgr::Awake() {
    Singleton::Awake();
    if (!IsRegistered()) return;
    Quillamor::Frameworks::Provide<Quillamor::Mgrs::ISlotMachineState>(this);
    Quillamor::Mgrs::Machine::AddWinPresentationSteps(*this);
}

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

quill::data::Decimal SlotMachineMgr::addToScatterWinAmount() {
    using Quillamor::Mgrs::GameMgr;
    if (auto* results = GameMgr::Find(&GameMgr::_casinoRoomSlotBetHandler)) 
        _accumulatedScatterAmt = quill::data::Decimal::Add(_accumulatedScatterAmt, results->GetCurTotalWinAmount()).value_or(_accumulatedScatterAmt);
    ++_accumulatedScatterTimes;
    return _accumulatedScatterAmt;
}

void SlotMachineMgr::ResetScatterWinAmount() {
    _accumulatedScatterAmt = {};
    _accumulatedScatterTimes = 0;
}

bool SlotMachineMgr::IsMachineBusy() {
    const SlotMachineMgr* machine = instance();
    return machine != nullptr && (machine->IsSpinningOrAutoSpinning() || machine->IsFreeSpin());
}

bool SlotMachineMgr::IsSpinningOrAutoSpinning() const {
    if (_spinHandler && _spinHandler->IsProcessingSpin()) return true;
    const SlotMachineMgr_AutoSpinHandler* autoSpin = _autoSpinHandler.Get();
    return autoSpin != nullptr && (autoSpin->IsProcessingSpin() || autoSpin->IsAutoSpinOn());
}

bool SlotMachineMgr::IsFreeSpin() const { return _scatterHandler && _scatterHandler->_isFreeSpin; }
