#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/player_msg_notice_reply.h"

namespace Quillamor::API {

// The message notices. The notices normally arrive over the realtime channel; nothing in the game sends this request.
class APIGetPlayerMsgNotice : public APIBase<APIGetPlayerMsgNotice> {
    QUILL_COMPONENT(APIGetPlayerMsgNotice)
public:
    using ResponseData = PlayerMsgNoticeReply::ResponseData;
    using MessageInfo = PlayerMsgNoticeReply::MessageInfo;
    using PlayerIconData = PlayerMsgNoticeReply::PlayerIconData;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
