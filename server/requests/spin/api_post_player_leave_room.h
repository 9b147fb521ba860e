#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

// Tells the server that the player leaves the room (the path names no room); on success the room's
// live stores stop following it.
class APIPostPlayerLeaveRoom : public APIBase<APIPostPlayerLeaveRoom> {
    QUILL_COMPONENT(APIPostPlayerLeaveRoom)
public:
    using ResponseData = APISuccessResponseData;
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
