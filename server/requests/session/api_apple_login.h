#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/api_post_login_response_data.h"

namespace Quillamor::API {

// Signs in with the Apple identity token; the reply's tokens open the session (login mode AppleID).
class APIAppleLogin : public APIBase<APIAppleLogin> {
    QUILL_COMPONENT(APIAppleLogin)
public:
    using ResponseData = APIPostLoginResponseData;
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
