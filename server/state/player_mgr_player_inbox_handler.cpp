#include "server/state/player_mgr_player_inbox_handler.h"

#include <utility>

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerInboxHandler::InitPlayerInbox(std::shared_ptr<Quillamor::API::PlayerInboxReply::ResponseData> reply) {
    _inited = true;
    _inboxInfo = std::move(reply);
}

}  // namespace Quillamor::Mgrs
