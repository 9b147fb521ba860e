#include "lobby/popups/register_lobby_popups.h"

#include "core/framework/register_game_components.h"
#include "lobby/popups/event_ui_popup_select_game_level_btn.h"
#include "lobby/popups/ui_popup_select_game_level.h"

namespace Quillamor::UIs {

void RegisterLobbyPopupComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupSelectGameLevel, Quillamor::Events::EventUIPopupSelectGameLevelBtn>(world);
}

}  // namespace Quillamor::UIs
