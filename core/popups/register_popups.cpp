#include "core/popups/register_popups.h"

#include "core/buttons/event_game_button.h"
#include "core/framework/register_game_components.h"
#include "core/popups/event_popup_confirm_button.h"
#include "core/popups/event_ui_popup_error_reconnect_btn.h"
#include "core/popups/popup_handler.h"
#include "core/popups/ui_popup_error.h"
#include "core/popups/ui_popup_msg.h"

namespace Quillamor::UIs {

void RegisterPopupComponents(quill::engine::World& world) {
    RegisterGameComponents<Quillamor::Mgrs::UIMgr_UIPopupHandler, UIPopupError, UIPopupMsg, Quillamor::Events::EventGameButton,
                           Quillamor::Events::EventPopupConfirmButton, Quillamor::Events::EventUIPopupError_ReconnectBtn>(world);
}

}  // namespace Quillamor::UIs
