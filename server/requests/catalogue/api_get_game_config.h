#pragma once

#include <memory>
#include <string>

#include "server/api/api_base.h"
#include "server/records/game_config_reply.h"

namespace Quillamor::API {

// The game-config document on the JSON host. It carries no "success": a non-empty JSON object
// that fits the record is a success.
class APIGetGameConfig : public APIBase<APIGetGameConfig> {
    QUILL_COMPONENT(APIGetGameConfig)
public:
    using ResponseData = GameConfigReply::ResponseData;
    using SpecialDate = GameConfigReply::SpecialDate;
    using RegularDate = GameConfigReply::RegularDate;
    using Maintenance = GameConfigReply::Maintenance;

    std::shared_ptr<ResponseData> _responseData;
    std::string _hardCodeResponse;  // nothing reads it

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::API
