#include "server/state/player_mgr_player_room_tournament_handler.h"

#include <utility>

#include "core/debug/game_log.h"
#include "platform/data/date_time.h"
#include "server/state/countdown_anchor.h"

namespace Quillamor::Mgrs {
namespace {

std::string DateText(const std::string& serverDate) { return DefaultDateText(quill::data::ParseServerDate(serverDate)); }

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

void PlayerMgr_PlayerRoomTournamentHandler::AddUpdateProgresCB(const ProgressObserver& progress, const CBTournamentReward& reward) {
    _updateProgressCB = progress;
    rewardCB = reward;
    _updateProgressCB(nullptr);
}

void PlayerMgr_PlayerRoomTournamentHandler::RemoveUpdateProgressCB(const ProgressObserver& progress, const CBTournamentReward& reward) {
    if (_updateProgressCB.SameAs(progress)) _updateProgressCB = ProgressObserver();
    if (rewardCB.SameAs(reward)) rewardCB = CBTournamentReward();
}

void PlayerMgr_PlayerRoomTournamentHandler::getTournamentReward(int32_t rank, quill::data::Decimal amount) {
    if (rewardCB) rewardCB(rank, std::move(amount));
}

}  // namespace Quillamor::Mgrs
