#include "slot_room/machine/slot_machine_mgr_auto_spin_handler.h"

#include <string>

#include "core/debug/game_log.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/machine/machine_parts.h"
#include "slot_room/machine/machine_surroundings.h"

namespace {

namespace Machine = Quillamor::Mgrs::Machine;
using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::SlotMgr;
using quill::data::Decimal;

constexpr float kFirstSpinDelay = 0.3f;

// The stake and the coins it is tested against; without the room's lines-and-bet handler there
// is nothing to stake and no spin is covered.
struct Stake {
    Decimal cost;
    Decimal coins;
    bool known = false;
};

Stake CurrentStake() {
    const auto* bets = SlotMgr::Interaction();
    if (bets == nullptr) return {};
    return {bets->GetCurTotalBetCost(), bets->Coins(), true};
}

}  // namespace

void SlotMachineMgr_AutoSpinHandler::AutoSpin(int32_t autoSpinTimes) {
    Quillamor::Mgrs::GameLog(DebugMsgCategory::UI, "Set auto Spin Times: " + std::to_string(autoSpinTimes));
    _autoSpinTimes = autoSpinTimes;
    StartRoutine(FirstAutoSpin());
}

// The first spin needs the coins to exceed the cost; the rests only stop once the cost exceeds
// the coins.
quill::engine::Routine SlotMachineMgr_AutoSpinHandler::FirstAutoSpin() {
    co_await quill::engine::WaitForSeconds{kFirstSpinDelay};
    const Stake stake = CurrentStake();
    if (!stake.known || !(stake.cost < stake.coins)) {
        StopShortOfCoins();
        co_return;
    }
    co_await quill::engine::WaitWhile{[] { return Machine::AnyPopupOpen(); }};
    if (!SpinNext()) co_return;
    _isAutoSpin = true;
}

bool SlotMachineMgr_AutoSpinHandler::SpinNext() {
    if (!PlaceAndSpin()) {
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameInfo, "Auto spin could not start a spin; it stops");
        StopAutoSpin();
        return false;
    }
    if (_autoSpinTimes > 0) --_autoSpinTimes;
    return true;
}

void SlotMachineMgr_AutoSpinHandler::StopAutoSpin() {
    _isAutoSpin = false;
    _isAutoSpinDelay = false;
    _autoSpinTimes = 0;
}

void SlotMachineMgr_AutoSpinHandler::StopShortOfCoins() {
    Quillamor::Mgrs::GameLog(DebugMsgCategory::GameInfo, "Not enough coins, stop auto spin");
    StopAutoSpin();
    if (auto* bets = SlotMgr::Interaction()) bets->OnShortOfCoins();
}

void SlotMachineMgr_AutoSpinHandler::StartsAutoSpinDelayCountDown() {
    const SlotMachineMgr* mgr = SlotMachineMgr::instance();
    if (mgr == nullptr || !mgr->_scatterHandler || !mgr->_bonusHandler) return;
    if (mgr->_scatterHandler->_scattersLeft <= 0 && !mgr->_bonusHandler->_isBonus && _isAutoSpin) _isAutoSpinDelay = true;
}

// The rest clock is reloaded only when a rest ends in a spin, so a series that ran out of its
// count leaves it at 0 and the next series' first rest has no wait.
void SlotMachineMgr_AutoSpinHandler::Update() {
    if (!_isAutoSpinDelay) return;
    const Stake stake = CurrentStake();
    if (!stake.known || stake.cost > stake.coins) {
        StopShortOfCoins();
        return;
    }
    if (_tmpAutoSpinRestTime > 0) {
        _tmpAutoSpinRestTime -= world().clock().deltaTime;
        return;
    }
    if (_autoSpinTimes == 0) {
        _isAutoSpin = false;
        _isAutoSpinDelay = false;
        return;
    }
    if (Machine::AnyPopupOpen()) return;
    _isAutoSpinDelay = false;
    if (SpinNext()) _tmpAutoSpinRestTime = _autoSpinRestTime;
}

void SlotMachineMgr_AutoSpinHandler::Finish() {
    ReleaseMachine();
    if (!Machine::HasLevelUpGifts()) {
        StartsAutoSpinDelayCountDown();
        return;
    }
    Machine::OpenPopup(Quillamor::Mgrs::PopUpUIType::LevelUp,
                       quill::engine::Callback<>::Method(this, &SlotMachineMgr_AutoSpinHandler::StartsAutoSpinDelayCountDown));
    Machine::RefreshLevelText();
}
