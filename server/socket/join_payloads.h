#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Quillamor::Mgrs {

// The signed-in player's id; empty before the player record has arrived.
std::string JoinedPlayerId();

// {"playerId"}: what "GetLobbyData" carries.
nlohmann::json LobbyJoinPayload();
// {"roomId", "playerId"}: what the room's "GetGameData" carries.
nlohmann::json GameJoinPayload();
// {"token": the session's access token}: the auth object of the socket.io join, by which the
// server knows the joined player is the signed-in one. Empty before a login.
nlohmann::json SessionAuth();

}  // namespace Quillamor::Mgrs
