#include "core/popups/event_ui_popup_error_reconnect_btn.h"

#include "core/debug/game_log.h"

namespace Quillamor::Events {

void EventUIPopupError_ReconnectBtn::LoadGame() { Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, "LoadGame"); }

}  // namespace Quillamor::Events
