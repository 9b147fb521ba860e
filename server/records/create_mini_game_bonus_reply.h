#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the bonus mini-game request (`APICreateMiniGameBonus`).
namespace Quillamor::API::CreateMiniGameBonusReply {

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string rewardAmount;
    std::string success;

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::CreateMiniGameBonusReply
