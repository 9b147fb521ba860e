#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/user_profile_data.h"

namespace Quillamor::API {

// The player's profile.
class APIGetPlayerProfile : public APIBase<APIGetPlayerProfile> {
    QUILL_COMPONENT(APIGetPlayerProfile)
public:
    std::shared_ptr<UserProfileData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
