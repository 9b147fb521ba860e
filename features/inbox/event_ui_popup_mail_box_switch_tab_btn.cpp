#include "features/inbox/event_ui_popup_mail_box_switch_tab_btn.h"

namespace Quillamor::Events {

void EventUIPopupMailBoxSwitchTabBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_mailBoxPopUI) _mailBoxPopUI->ToggleTab(_selectedTab);
}

void EventUIPopupMailBoxSwitchTabBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_selectedTab", _selectedTab);
    v("_mailBoxPopUI", _mailBoxPopUI);
}

}  // namespace Quillamor::Events
