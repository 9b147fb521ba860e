#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/item_product_reply.h"

namespace Quillamor::API {

// The item products; the reply stays with the request. No flow sends it.
class APIGetItemProduct : public APIBase<APIGetItemProduct> {
    QUILL_COMPONENT(APIGetItemProduct)
public:
    using ResponseData = ItemProductReply::ResponseData;
    using Product = ItemProductReply::Product;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
