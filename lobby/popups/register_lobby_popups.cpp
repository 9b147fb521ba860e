#include "lobby/popups/register_lobby_popups.h"

#include "core/framework/register_game_components.h"
#include "lobby/popups/ui_popup_select_game_level.h"

namespace Quillamor::UIs {

void RegisterLobbyPopupComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupSelectGameLevel>(world);
}

}  // namespace Quillamor::UIs
