#include "server/state/player_mgr_player_info_handler.h"

#include <utility>

#include "server/state/view_handler_of_scene.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerInfoHandler::InitPlayerInfo(std::shared_ptr<PlayerData> record) {
    _inited = true;
    isFirstInit = false;
    _playerInfo = std::move(record);
    _updatePlayerInfoCB(_playerInfo);
}

void PlayerMgr_PlayerInfoHandler::UpdatePlayerInfo() {
    if (UIMgr_UIViewHandler* views = ViewHandlerOfScene()) views->UpdateUIOverlayLobbyTopBarText();
}

}  // namespace Quillamor::Mgrs
