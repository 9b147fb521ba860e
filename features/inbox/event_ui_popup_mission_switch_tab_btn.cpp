#include "features/inbox/event_ui_popup_mission_switch_tab_btn.h"

namespace Quillamor::Events {

void EventUIPopupMissionSwitchTabBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_missionPopUI) _missionPopUI->ToggleTab(_selectedTab);
}

void EventUIPopupMissionSwitchTabBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_selectedTab", _selectedTab);
    v("_missionPopUI", _missionPopUI);
}

}  // namespace Quillamor::Events
