#include "server/state/player_mgr_player_room_tournament_handler.h"

#include "core/debug/game_log.h"
#include "platform/data/date_time.h"

namespace Quillamor::Mgrs {
namespace {

std::string DateText(const std::string& serverDate) {
    return quill::data::FormatDate(quill::data::ParseServerDate(serverDate), "yyyy/MM/dd HH:mm:ss",
                                   quill::data::DateZone::Utc);
}

}  // namespace

void PlayerMgr_PlayerRoomTournamentHandler::SetIsEnterRoom(bool isEnterRoom) {
    _isEnterRoom = isEnterRoom;
    if (!isEnterRoom) _isInited = false;
}

void PlayerMgr_PlayerRoomTournamentHandler::InitRoomTournamentInfo(
    std::shared_ptr<Quillamor::API::RoomTournamentReply::ResponseData> reply) {
    if (reply == nullptr) return;
    _isInited = false;
    _roomTournamentInfo = reply;
    GameLog(DebugMsgCategory::GameInfo, "String Server Time: " + reply->sysdate + "\nEnd Time: " + reply->endDate);
    GameLog(DebugMsgCategory::GameInfo,
            "Server Time: " + DateText(reply->sysdate) + "\nEnd Time: " + DateText(reply->endDate));
    _isInited = true;
    if (_isEnterRoom && _updateProgressCB) _updateProgressCB(std::move(reply));
}

}  // namespace Quillamor::Mgrs
