#include "lobby/popups/register_lobby_popups.h"

#include "core/framework/register_game_components.h"
#include "lobby/popups/event_ui_popup_select_game_level_btn.h"
#include "lobby/popups/ui_popup_select_game_level.h"
#include "lobby/screen/event_ui_lobby_slot_machine_jackpot_text.h"

namespace Quillamor::UIs {

void RegisterLobbyPopupComponents(quill::engine::World& world) {
    // The room choice shows the casino's theme jackpot with the lobby tiles' jackpot text.
    RegisterGameComponents<UIPopupSelectGameLevel, Quillamor::Events::EventUIPopupSelectGameLevelBtn,
                           Quillamor::Events::EventUILobbySlotMachineJackpotText>(world);
}

}  // namespace Quillamor::UIs
