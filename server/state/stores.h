#pragma once

#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"

// The store handlers the requests hand their replies to, or null (with an error line) when the
// scene has no such handler.
namespace Quillamor::API::Stores {

Mgrs::GameMgr_AllCasinoNRoomHandler* AllCasinoNRoom();
Mgrs::GameMgr_CasinoRoomSlotBetHandler* CasinoRoomSlotBet();
Mgrs::PlayerMgr_PlayerInfoHandler* PlayerInfo();
Mgrs::PlayerMgr_PlayerRoomTournamentHandler* RoomTournament();
Mgrs::PlayerMgr_PlayerRoomThemeJackpotHandler* RoomThemeJackpot();

// The `_selectedRoomId` of the casino-and-room store; empty without one.
std::string SelectedRoomId();

}  // namespace Quillamor::API::Stores
