#include "server/state/player_mgr_player_room_theme_jackpot_handler.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerRoomThemeJackpotHandler::SetIsEnterRoom(bool isEnterRoom) {
    _isEnterRoom = isEnterRoom;
    _tmpPeriodicTime = _periodicTime;
    if (!isEnterRoom) _isInited = false;
}

void PlayerMgr_PlayerRoomThemeJackpotHandler::InitPlayerRoomThemeJackpotInfo(
    std::shared_ptr<Quillamor::API::RoomThemeJackpotReply::ResponseData> reply) {
    if (reply == nullptr) return;
    _playerRoomThemeJackpotInfo = std::move(reply);
    _isInited = true;
}

}  // namespace Quillamor::Mgrs
