#include "server/socket/join_payloads.h"

#include "server/api/api_mgr.h"
#include "server/state/stores.h"

namespace Quillamor::Mgrs {

std::string JoinedPlayerId() {
    const PlayerMgr_PlayerInfoHandler* info = Quillamor::API::Stores::PlayerInfo();
    return info != nullptr && info->_playerInfo != nullptr ? info->_playerInfo->playerId : std::string();
}

nlohmann::json LobbyJoinPayload() { return {{"playerId", JoinedPlayerId()}}; }

nlohmann::json GameJoinPayload() {
    return {{"roomId", Quillamor::API::Stores::SelectedRoomId()}, {"playerId", JoinedPlayerId()}};
}

nlohmann::json SessionAuth() {
    APIMgr* api = APIMgr::instance();
    if (api == nullptr || api->_accessToken.empty()) return nlohmann::json::object();
    return {{"token", api->_accessToken}};
}

}  // namespace Quillamor::Mgrs
