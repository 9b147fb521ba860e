#include "lobby/overlay_bar/event_ui_overlay_bar_popup_buttons.h"

#include "core/tasks/units/ui_handlers_of_scene.h"

namespace Quillamor::Events::UIOverlayBar::TopBar {

void EventUIOverlayBarPopupBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = Quillamor::Task::PopupHandlerFor(TypeName()))
        popups->CreateUIPopup(_popupType, {}, nullptr, 0, false, false);
}

}  // namespace Quillamor::Events::UIOverlayBar::TopBar
