#include "core/popups/event_popup_confirm_button.h"

#include <string>

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Events {

void EventPopupConfirmButton::OnClickButton() {
    EventGameButtonWthData::OnClickButton();
    if (_data && _data->_confirmDelegate) {
        _data->_confirmDelegate();
        return;
    }
    Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "[" + gameObject()->name() + "] Data is null");
}

}  // namespace Quillamor::Events
