#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

namespace Quillamor::API {

// The reply of the bonus mini-game request (`APICreateMiniGameBonus::ResponseData`).
class APICreateMiniGameBonusResponseData : public Data::API::DataAPIBase {
public:
    std::string rewardAmount;
    std::string success;

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
