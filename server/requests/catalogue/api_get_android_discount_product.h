#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/android_discount_product_reply.h"

namespace Quillamor::API {

// The discount product of the Android store; the reply stays with the request. No flow sends it.
class APIGetAndroidDiscountProduct : public APIBase<APIGetAndroidDiscountProduct> {
    QUILL_COMPONENT(APIGetAndroidDiscountProduct)
public:
    using ResponseData = AndroidDiscountProductReply::ResponseData;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
