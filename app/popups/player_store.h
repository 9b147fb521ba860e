#pragma once

#include "platform/engine/handles.h"
#include "server/state/player_mgr.h"

namespace Quillamor::App {

// The handler in one of the player store's fields; null without the store or the handler, in which
// case the record keeps its defaults.
template <class Handler>
Handler* PlayerStore(quill::engine::Ref<Handler> Mgrs::PlayerMgr::*field) {
    Mgrs::PlayerMgr* mgr = Mgrs::PlayerMgr::instance();
    return mgr != nullptr ? (mgr->*field).Get() : nullptr;
}

// The signed-in player's record as the player store keeps it; null without the store.
inline std::shared_ptr<PlayerData> StoredPlayer() {
    auto* info = PlayerStore(&Mgrs::PlayerMgr::_playerInfoHandler);
    return info != nullptr ? info->_playerInfo : nullptr;
}

}  // namespace Quillamor::App
