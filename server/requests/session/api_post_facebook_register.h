#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

// Registers the signed-in Facebook user as a new player; the reply stays here.
class APIPostFacebookRegister : public APIBase<APIPostFacebookRegister> {
    QUILL_COMPONENT(APIPostFacebookRegister)
public:
    using ResponseData = APISuccessResponseData;
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
