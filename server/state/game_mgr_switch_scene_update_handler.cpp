/*
 * Stores the lobby flag and broadcasts it on each set, even when the value has not changed.
 */
#include "server/state/game_mgr_switch_scene_update_handler.h"

namespace Quillamor::Mgrs {

void GameMgr_SwitchSceneUpdateHandler::SetIsInLobby(bool isInLobby) {
    _isInLobby = isInLobby;
    _isInLobbyCB(_isInLobby);
}

void GameMgr_SwitchSceneUpdateHandler::AddIsInLobbyCB(const Observer& observer) {
    _isInLobbyCB += observer;
    observer(_isInLobby);
}

}  // namespace Quillamor::Mgrs
