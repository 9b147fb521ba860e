#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

// Registers this device as a new player (its identifier is user name and password); the reply
// stays here. A device the server knows already is refused.
class APIPostRegister : public APIBase<APIPostRegister> {
    QUILL_COMPONENT(APIPostRegister)
public:
    using ResponseData = APISuccessResponseData;
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
