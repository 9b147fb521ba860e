#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of a room's theme jackpots (`APIGetRoomThemeJackpot`): the three amounts (unsigned
// 64-bit as text) with the server's clock and the end of the period.
namespace Quillamor::API::RoomThemeJackpotReply {

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string themeJackpot1;
    std::string themeJackpot2;
    std::string sysdate;
    std::string themeJackpot3;
    std::string endDate;
    std::string success;

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::RoomThemeJackpotReply
