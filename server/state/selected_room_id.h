#pragma once

#include <string>

#include "server/state/game_mgr.h"

namespace Quillamor::API {

// The room the player sits in; empty in the lobby.
inline std::string SelectedRoomId() {
    const Mgrs::GameMgr* gameMgr = Mgrs::GameMgr::instance();
    const Mgrs::GameMgr_AllCasinoNRoomHandler* rooms = gameMgr != nullptr ? gameMgr->_allCasinoNRoomHandler.Get() : nullptr;
    return rooms != nullptr ? rooms->_selectedRoomId : std::string();
}

}  // namespace Quillamor::API
