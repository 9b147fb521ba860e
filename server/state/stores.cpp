#include "server/state/stores.h"

namespace Quillamor::API::Stores {

using Quillamor::Mgrs::GameMgr;
using Quillamor::Mgrs::PlayerMgr;

Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler* AllCasinoNRoom() {
    return GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
}

Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler* CasinoRoomSlotBet() {
    return GameMgr::Find(&GameMgr::_casinoRoomSlotBetHandler);
}

Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler* PlayerInfo() { return PlayerMgr::Find(&PlayerMgr::_playerInfoHandler); }

Quillamor::Mgrs::PlayerMgr_PlayerRoomTournamentHandler* RoomTournament() {
    return PlayerMgr::Find(&PlayerMgr::_playerRoomTournamentHandler);
}

Quillamor::Mgrs::PlayerMgr_PlayerRoomThemeJackpotHandler* RoomThemeJackpot() {
    return PlayerMgr::Find(&PlayerMgr::_playerRoomThemeJackpotHandler);
}

std::string SelectedRoomId() {
    const auto* rooms = AllCasinoNRoom();
    return rooms != nullptr ? rooms->_selectedRoomId : std::string();
}

}  // namespace Quillamor::API::Stores
