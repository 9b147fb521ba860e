#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/api/api_base.h"
#include "server/api/data_api_text.h"
#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

// Tells the server whom the player invited on Facebook; `data` is the text FriendInviteData
// builds. On success the player record is asked for again (its reward for inviting).
class APIPostFBFriendInvite : public APIBase<APIPostFBFriendInvite> {
    QUILL_COMPONENT(APIPostFBFriendInvite)
public:
    std::shared_ptr<APISuccessResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

// {"fbIdList":[ids...]}, written by the JSON writer so that any id, quotes and all, stays one
// element.
std::shared_ptr<Quillamor::Data::API::DataAPIText> FriendInviteData(const std::vector<std::string>& fbIds);

}  // namespace Quillamor::API
