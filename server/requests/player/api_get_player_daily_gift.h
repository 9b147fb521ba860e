#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/player_daily_gift_reply.h"

namespace Quillamor::API {

// The daily-login gift and its cycle of days.
class APIGetPlayerDailyGift : public APIBase<APIGetPlayerDailyGift> {
    QUILL_COMPONENT(APIGetPlayerDailyGift)
public:
    using ResponseData = PlayerDailyGiftReply::ResponseData;
    using DailyGiftInfo = PlayerDailyGiftReply::DailyGiftInfo;
    using GiftAsset = PlayerDailyGiftReply::GiftAsset;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
