/*
 * Enters the room choice popup in the world's registry directly, with the flag that closes it to
 * bundles.
 */
#include "lobby/popups/register_lobby_popups.h"

#include "lobby/popups/ui_popup_select_game_level.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void RegisterLobbyPopupComponents(quill::engine::World& world) {
    constexpr bool kNotInBundles = false;
    world.registry().Register<UIPopupSelectGameLevel>(kNotInBundles);
}

}  // namespace Quillamor::UIs
