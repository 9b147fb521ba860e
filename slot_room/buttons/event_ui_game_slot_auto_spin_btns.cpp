#include "slot_room/buttons/event_ui_game_slot_auto_spin_btns.h"

#include "platform/engine/game_object.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/machine/slot_machine_mgr.h"

namespace Quillamor::Events {

void EventUIGameSlotAutoSpinTableBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_spinBtn", _spinBtn);
    v("_autoSpinTableObj", _autoSpinTableObj);
}

void EventUIGameSlotAutoSpinTableBtn::CloseTable() {
    if (_autoSpinTableObj) _autoSpinTableObj->SetActive(false);
    if (_spinBtn) _spinBtn->interactable = true;
}

void EventUIGameSlotAutoSpinBtn::Fields(quill::engine::FieldVisitor& v) {
    EventUIGameSlotAutoSpinTableBtn::Fields(v);
    v("_autoSpinTimes", _autoSpinTimes);
}

void EventUIGameSlotAutoSpinBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (Quillamor::Mgrs::SlotMgr::instance() == nullptr) return;
    CloseTable();
    SlotMachineMgr* machine = SlotMachineMgr::instance();
    if (machine != nullptr && machine->_slotMachineHandler) machine->_slotMachineHandler->AutoSpin(_autoSpinTimes);
}

void EventUIGameSlotAutoSpinCancelBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_autoSpinTableObj && _autoSpinTableObj->activeSelf()) CloseTable();
}

}  // namespace Quillamor::Events
