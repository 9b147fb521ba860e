#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/game_product_reply.h"

namespace Quillamor::API {

// The store catalogue of the Android store.
class APIGetGameProduct : public APIBase<APIGetGameProduct> {
    QUILL_COMPONENT(APIGetGameProduct)
public:
    using ResponseData = GameProductReply::ResponseData;
    using IAPInfo = GameProductReply::IAPInfo;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
