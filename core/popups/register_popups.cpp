#include "core/popups/register_popups.h"

#include "core/buttons/event_game_button.h"
#include "core/popups/event_popup_confirm_button.h"
#include "core/popups/event_ui_popup_error_reconnect_btn.h"
#include "core/popups/popup_handler.h"
#include "core/popups/ui_popup_error.h"
#include "core/popups/ui_popup_msg.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void RegisterPopupComponents(quill::engine::World& world) {
    constexpr bool kNotInBundles = false;
    quill::engine::ComponentRegistry& types = world.registry();
    types.Register<Mgrs::UIMgr_UIPopupHandler>(kNotInBundles);
    types.Register<UIPopupError>(kNotInBundles);
    types.Register<UIPopupMsg>(kNotInBundles);
    types.Register<Events::EventGameButton>(kNotInBundles);  // the alert's button template
    types.Register<Events::EventPopupConfirmButton>(kNotInBundles);
    types.Register<Events::EventUIPopupError_ReconnectBtn>(kNotInBundles);
}

}  // namespace Quillamor::UIs
