#pragma once

#include "core/framework/callbacks.h"
#include "server/state/player_mgr_player_info_handler.h"

namespace Quillamor::API {

// Signed in to Facebook: asks for the friend list, keeps it as the player store's `FbFriendIDs`,
// then prepares one friend-profile request (`_APIGetFriendInfo`) per friend and calls `cb` once per
// profile, in reply order. Not signed in: nothing, and `cb` is never called.
void UpdateFriendList(Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler& player, const CBWithObj& cb);

}  // namespace Quillamor::API
