#include "server/state/player_mgr_player_mission_handler.h"

#include <utility>

#include "server/state/view_handler_of_scene.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerMissionHandler::InitPlayerMission(std::shared_ptr<API::PlayerMissionReply::ResponseData> reply) {
    _playerMission = std::move(reply);
    isInited = true;
    if (UIMgr_UIViewHandler* views = ViewHandlerOfScene()) views->UpdateUIOverlayLobbyBottomBarText();
}

}  // namespace Quillamor::Mgrs
