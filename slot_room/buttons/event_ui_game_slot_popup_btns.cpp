#include "slot_room/buttons/event_ui_game_slot_popup_btns.h"

#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "slot_room/bet/slot_mgr.h"

namespace Quillamor::Events {

namespace {

void Open(Quillamor::Mgrs::PopUpUIType type) {
    auto* ui = Quillamor::Mgrs::UIMgr::instance();
    if (ui != nullptr && ui->_uiPopupHandler) ui->_uiPopupHandler->CreateUIPopup(type, {}, nullptr, 0, false, false);
}

}  // namespace

void EventUIGameSlotPayTableBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    Open(Quillamor::Mgrs::PopUpUIType::PayTable);
}

void EventUIGameSlotPropsBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (Quillamor::Mgrs::SlotMgr::instance() != nullptr) Open(Quillamor::Mgrs::PopUpUIType::Props);
}

}  // namespace Quillamor::Events
