#include "server/state/player_mgr_player_msg_notice_handler.h"

#include <utility>

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerMsgNoticeHandler::InitPlayerMsgNoticeInfo(std::shared_ptr<API::PlayerMsgNoticeReply::ResponseData> reply) {
    if (reply != nullptr) _playerMsgNoticeInfo = std::move(reply);
}

}  // namespace Quillamor::Mgrs
