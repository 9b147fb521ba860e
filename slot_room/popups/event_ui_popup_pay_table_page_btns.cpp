#include "slot_room/popups/event_ui_popup_pay_table_page_btns.h"

#include "slot_room/popups/ui_popup_pay_table.h"

namespace Quillamor::Events {

void EventUIPopupPayTable_PageBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_payTablePopUI", _payTablePopUI);
}

void EventUIPopupPayTable_PageBtn::TurnPage(void (Quillamor::UIs::UIPopupPayTable::*turn)()) {
    EventGameButton::OnClickButton();
    if (_payTablePopUI) (_payTablePopUI.Get()->*turn)();
}

void EventUIPopupPayTable_NextPageBtn::OnClickButton() { TurnPage(&Quillamor::UIs::UIPopupPayTable::GoToNextPage); }

void EventUIPopupPayTable_PreviosPageBtn::OnClickButton() { TurnPage(&Quillamor::UIs::UIPopupPayTable::GoToPreviousPage); }

}  // namespace Quillamor::Events
