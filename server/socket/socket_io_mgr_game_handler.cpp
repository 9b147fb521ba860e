#include "server/socket/socket_io_mgr_game_handler.h"

#include <cstdint>

#include "core/debug/game_log.h"
#include "platform/data/decimal.h"
#include "platform/data/try_parse.h"
#include "platform/ui/rich_text.h"
#include "server/records/realtime_game_data.h"
#include "server/records/room_tour_reward.h"
#include "server/socket/join_payloads.h"
#include "server/state/player_mgr.h"
#include "server/state/stores.h"

namespace Quillamor::Mgrs {
namespace {

using Quillamor::API::RealtimeGameData::ResponseData;

void HandOnRoomJackpot(const ResponseData& data) {
    auto* handler = Quillamor::API::Stores::RoomThemeJackpot();
    if (handler == nullptr) return;
    handler->InitPlayerRoomThemeJackpotInfo(std::make_shared<Quillamor::API::RoomThemeJackpotReply::ResponseData>(data.roomJackpot));
    handler->ToggleOperation(true);  // the in-room display and its poll start
}

void HandOnRoomTour(const ResponseData& data) {
    auto tour = std::make_shared<Quillamor::API::RoomTournamentReply::ResponseData>(data.roomTour);
    // Names are the players' own text; the ranking panel's labels style with markup.
    for (auto& row : tour->rankList) row.nickName = quill::ui::EscapeRichText(row.nickName);
    GameLog(DebugMsgCategory::GameInfo, tour->sysdate + "\nEnd Time: " + tour->endDate);
    HandTo(&PlayerMgr::_playerRoomTournamentHandler, &PlayerMgr_PlayerRoomTournamentHandler::InitRoomTournamentInfo)(tour);
}

}  // namespace

void SocketIOMgr_GameHandler::initSocketOn() {
    SocketIOMgr_BasicHandler::initSocketOn();
    AddSocketMethod(SocketIOKey::GetGameData, &SocketIOMgr_GameHandler::GetGameData);
    AddSocketMethod(SocketIOKey::GetRoomTourReward, &SocketIOMgr_GameHandler::GetRoomTourReward);
}

void SocketIOMgr_GameHandler::connect() { EmitJoin("GetGameData", "ingame connect ", GameJoinPayload()); }

void SocketIOMgr_GameHandler::GetGameData(const Event& event) {
    auto data = ReadPayload<ResponseData>(event);
    if (data == nullptr) return;
    const std::string selected = Quillamor::API::Stores::SelectedRoomId();
    GameLog(DebugMsgCategory::SocketIO, data->roomId + "\n" + selected);
    if (data->roomId != selected) return;
    HandOnRoomJackpot(*data);
    HandOnRoomTour(*data);
}

void SocketIOMgr_GameHandler::GetRoomTourReward(const Event& event) {
    auto reward = ReadPayload<RoomTourReward>(event);
    if (reward == nullptr) return;
    int32_t rank = 0;
    quill::data::Decimal amount;
    quill::data::TryParse(reward->rank, rank);
    quill::data::TryParse(reward->winAmount, amount);
    if (rank <= 0 || amount <= 0) return;
    if (auto* handler = Quillamor::API::Stores::RoomTournament()) handler->getTournamentReward(rank, amount);
}

}  // namespace Quillamor::Mgrs
