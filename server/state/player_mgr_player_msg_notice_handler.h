#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/api/records/player_msg_notice_reply.h"

namespace Quillamor::Mgrs {

// The message notices the notice bar shows.
class PlayerMgr_PlayerMsgNoticeHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerMsgNoticeHandler)
public:
    std::shared_ptr<API::PlayerMsgNoticeReply::ResponseData> _playerMsgNoticeInfo = std::make_shared<API::PlayerMsgNoticeReply::ResponseData>();

    // Keeps the notices (the notice bar shows them once it is there).
    void InitPlayerMsgNoticeInfo(std::shared_ptr<API::PlayerMsgNoticeReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
