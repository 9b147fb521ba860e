#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::API {

// The inbox with its wheel spins; once stored, the lobby bottom bar shows the new counts.
class APIGetPlayerInbox : public APIBase<APIGetPlayerInbox> {
    QUILL_COMPONENT(APIGetPlayerInbox)
public:
    using ResponseData = PlayerInboxReply::ResponseData;
    using Roulette = PlayerInboxReply::Roulette;
    using RouletteList = PlayerInboxReply::RouletteList;
    using RouletteInfo = PlayerInboxReply::RouletteInfo;
    using RouletteListAsset = PlayerInboxReply::RouletteListAsset;
    using GiftInbox = PlayerInboxReply::GiftInbox;
    using MsgInbox = PlayerInboxReply::MsgInbox;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
