#pragma once

#include <memory>
#include <string>

#include "server/api/api_base.h"
#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

// Renames the player to `_newNickname` (set on the template by the rename unit); the reply stays
// here.
class APIPutUpdatePlayerInfo : public APIBase<APIPutUpdatePlayerInfo> {
    QUILL_COMPONENT(APIPutUpdatePlayerInfo)
public:
    using ResponseData = APISuccessResponseData;
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();
    std::string _newNickname;

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
