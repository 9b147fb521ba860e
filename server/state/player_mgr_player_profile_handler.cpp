/*
 * Moves the profile reply into the store, sharing the record with whoever else holds it.
 */
#include "server/state/player_mgr_player_profile_handler.h"

#include <utility>

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerProfileHandler::InitPlayerProfile(std::shared_ptr<UserProfileData> reply) {
    _inited = true;
    _playerProfile = std::move(reply);
}

}  // namespace Quillamor::Mgrs
