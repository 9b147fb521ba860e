#include "features/boosters/event_ui_popup_props_toggle_panel_btn.h"

#include "features/boosters/ui_popup_props.h"

namespace Quillamor::Events {

void EventUIPopupProps_TogglePanelBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_propsPopupUI) _propsPopupUI->TogglePropsPanel(_propsType);
}

void EventUIPopupProps_TogglePanelBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_propsPopupUI", _propsPopupUI);
    v("_propsType", _propsType);
}

}  // namespace Quillamor::Events
