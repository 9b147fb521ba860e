#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/promotion_info_reply.h"

namespace Quillamor::API {

// The lobby promotions.
class APIGetPromotionInfo : public APIBase<APIGetPromotionInfo> {
    QUILL_COMPONENT(APIGetPromotionInfo)
public:
    using ResponseData = PromotionInfoReply::ResponseData;
    using PromotionInfo = PromotionInfoReply::PromotionInfo;
    using PromotionFilesContainer = PromotionInfoReply::PromotionFilesContainer;
    using PromotionBasicDetail = PromotionInfoReply::PromotionBasicDetail;
    using RemotePosition = PromotionInfoReply::RemotePosition;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
