#include "server/state/stores.h"

namespace Quillamor::API::Stores {

Mgrs::GameMgr_AllCasinoNRoomHandler* AllCasinoNRoom() { return Mgrs::GameMgr::Find(&Mgrs::GameMgr::_allCasinoNRoomHandler); }

Mgrs::GameMgr_CasinoRoomSlotBetHandler* CasinoRoomSlotBet() {
    return Mgrs::GameMgr::Find(&Mgrs::GameMgr::_casinoRoomSlotBetHandler);
}

Mgrs::PlayerMgr_PlayerInfoHandler* PlayerInfo() { return Mgrs::PlayerMgr::Find(&Mgrs::PlayerMgr::_playerInfoHandler); }

Mgrs::PlayerMgr_PlayerRoomTournamentHandler* RoomTournament() {
    return Mgrs::PlayerMgr::Find(&Mgrs::PlayerMgr::_playerRoomTournamentHandler);
}

Mgrs::PlayerMgr_PlayerRoomThemeJackpotHandler* RoomThemeJackpot() {
    return Mgrs::PlayerMgr::Find(&Mgrs::PlayerMgr::_playerRoomThemeJackpotHandler);
}

std::string SelectedRoomId() {
    const auto* rooms = AllCasinoNRoom();
    return rooms != nullptr ? rooms->_selectedRoomId : std::string();
}

}  // namespace Quillamor::API::Stores
