#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/special_promotion_reply.h"

namespace Quillamor::API {

// The special sale of the Android store.
class APIGetSpecialPromotion : public APIBase<APIGetSpecialPromotion> {
    QUILL_COMPONENT(APIGetSpecialPromotion)
public:
    using ResponseData = SpecialPromotionReply::ResponseData;
    using LobbyBannerInfo = SpecialPromotionReply::LobbyBannerInfo;
    using SpecialInfo = SpecialPromotionReply::SpecialInfo;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
