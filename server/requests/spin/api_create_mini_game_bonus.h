#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/create_mini_game_bonus_reply.h"

namespace Quillamor::API {

// The bonus mini-game of the current spin result in the selected room; the reply stays here.
class APICreateMiniGameBonus : public APIBase<APICreateMiniGameBonus> {
    QUILL_COMPONENT(APICreateMiniGameBonus)
public:
    using ResponseData = CreateMiniGameBonusReply::ResponseData;
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
