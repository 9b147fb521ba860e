#include "lobby/screen/event_show_ui_popup_msg_button.h"

#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/console.h"

namespace Quillamor::Events {

void EventShowUIPopupMsgButton::OnClickButton() {
    EventGameButton::OnClickButton();
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    if (ui == nullptr || ui->_uiPopupHandler.Get() == nullptr) {
        quill::engine::Console::Error("EventShowUIPopupMsgButton: no popup handler to open the message popup");
        return;
    }
    ui->_uiPopupHandler->CreateUIPopupMsg();
}

}  // namespace Quillamor::Events
