#include "slot_room/popups/event_ui_popup_pay_table_page_btns.h"

#include "slot_room/popups/ui_popup_pay_table.h"

namespace Quillamor::Events {

void EventUIPopupPayTable_NextPageBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_payTablePopUI) _payTablePopUI->GoToNextPage();
}

void EventUIPopupPayTable_NextPageBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_payTablePopUI", _payTablePopUI);
}

void EventUIPopupPayTable_PreviosPageBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_payTablePopUI) _payTablePopUI->GoToPreviousPage();
}

void EventUIPopupPayTable_PreviosPageBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_payTablePopUI", _payTablePopUI);
}

}  // namespace Quillamor::Events
