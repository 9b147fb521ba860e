#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

namespace Quillamor::API {

// The room's three theme jackpots (unsigned 64-bit amounts as text) with the server's clock and
// the end of the period (`APIGetRoomThemeJackpot::ResponseData`).
class APIGetRoomThemeJackpotResponseData : public Data::API::DataAPIBase {
public:
    std::string themeJackpot1;
    std::string themeJackpot2;
    std::string sysdate;
    std::string themeJackpot3;
    std::string endDate;
    std::string success;

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
