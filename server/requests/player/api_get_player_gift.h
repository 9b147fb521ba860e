#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/player_gift_reply.h"

namespace Quillamor::API {

// The player's gifts, the timer gift among them.
class APIGetPlayerGift : public APIBase<APIGetPlayerGift> {
    QUILL_COMPONENT(APIGetPlayerGift)
public:
    using ResponseData = PlayerGiftReply::ResponseData;
    using PlayerGift = PlayerGiftReply::PlayerGift;
    using Asset = PlayerGiftReply::Asset;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
