#pragma once

#include <string>

#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"

// The store handlers the requests reach most, by name: the manager's `Find` (`FindStoreHandler`),
// null with an error line when the scene has no such handler.
namespace Quillamor::API::Stores {

Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler* AllCasinoNRoom();
Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler* CasinoRoomSlotBet();
Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler* PlayerInfo();
Quillamor::Mgrs::PlayerMgr_PlayerRoomTournamentHandler* RoomTournament();
Quillamor::Mgrs::PlayerMgr_PlayerRoomThemeJackpotHandler* RoomThemeJackpot();

// The room the player sits in: the `_selectedRoomId` of the casino-and-room store, empty in the
// lobby; empty, with the error line, without that store.
std::string SelectedRoomId();

}  // namespace Quillamor::API::Stores
