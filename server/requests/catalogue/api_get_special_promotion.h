#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/special_promotion_reply.h"

namespace Quillamor::API {

// The special sale of the Android store.
class APIGetSpecialPromotion : public APIBase<APIGetSpecialPromotion> {
    QUILL_COMPONENT(APIGetSpecialPromotion)
public:
    using ResponseData = APIGetSpecialPromotionResponseData;
    using LobbyBannerInfo = APIGetSpecialPromotionLobbyBannerInfo;
    using SpecialInfo = APIGetSpecialPromotionSpecialInfo;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Data::DataNode> data) override;
};

}  // namespace Quillamor::API
