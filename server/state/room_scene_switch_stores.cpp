#include "server/state/room_scene_switch_stores.h"

#include "core/framework/provided.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"

namespace Quillamor::Mgrs {

void RoomSceneSwitchStores::Awake() { Quillamor::Frameworks::Provide<IRoomSceneSwitchStores>(this); }

void RoomSceneSwitchStores::SetIsInLobby(bool isInLobby) {
    if (auto* sceneSwitch = GameMgr::Find(&GameMgr::_switchSceneUpdateHandler)) sceneSwitch->SetIsInLobby(isInLobby);
}

void RoomSceneSwitchStores::SwitchOffPeriodicOperations() {
    if (auto* allRooms = GameMgr::Find(&GameMgr::_allRoomThemeJackpotHandler)) allRooms->ToggleOperation(false);
    if (auto* roomJackpot = PlayerMgr::Find(&PlayerMgr::_playerRoomThemeJackpotHandler)) roomJackpot->ToggleOperation(false);
    if (auto* tournament = PlayerMgr::Find(&PlayerMgr::_playerRoomTournamentHandler)) tournament->ToggleOperation(false);
}

}  // namespace Quillamor::Mgrs
