#pragma once

#include "server/api/api_base.h"
#include "server/records/friend_data.h"

namespace Quillamor::API {

// A friend's profile; `data` is the friend's Facebook id as a `DataAPIText`. Each call reads its
// reply into a `FriendData` of its own, the result object, so calls may run side by side.
class APIGetFriendProfile : public APIBase<APIGetFriendProfile> {
    QUILL_COMPONENT(APIGetFriendProfile)
public:
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
