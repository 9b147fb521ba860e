#pragma once

#include <memory>

#include "server/state/player_mgr.h"

namespace Quillamor::App {

// The signed-in player's record as the player store keeps it; null without the store.
inline std::shared_ptr<PlayerData> StoredPlayer() {
    auto* info = Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerInfoHandler);
    return info != nullptr ? info->_playerInfo : nullptr;
}

}  // namespace Quillamor::App
