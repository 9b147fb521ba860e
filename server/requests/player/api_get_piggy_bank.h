#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/piggy_bank_reply.h"

namespace Quillamor::API {

// The piggy-bank offer of this platform.
class APIGetPiggyBank : public APIBase<APIGetPiggyBank> {
    QUILL_COMPONENT(APIGetPiggyBank)
public:
    using ResponseData = PiggyBankReply::ResponseData;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
