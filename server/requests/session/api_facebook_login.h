#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/api_post_login_response_data.h"

namespace Quillamor::API {

// Signs in with the Facebook access token; the reply's tokens open the session (login mode
// Facebook).
class APIFacebookLogin : public APIBase<APIFacebookLogin> {
    QUILL_COMPONENT(APIFacebookLogin)
public:
    using ResponseData = APIPostLoginResponseData;
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
