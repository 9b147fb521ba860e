#pragma once

#include "server/api/api_base.h"

namespace Quillamor::API {

// Sends a gift to a friend; `data` is the friend's Facebook id as a `DataAPIText`. The result
// object is the reply's text (a `DataAPIText`), which the caller reads for itself.
class APIPostCreateFriendGift : public APIBase<APIPostCreateFriendGift> {
    QUILL_COMPONENT(APIPostCreateFriendGift)
public:
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
