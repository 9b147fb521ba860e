#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the theme jackpots of all casinos (`APIGetAllRoomThemeJackpot`).
namespace Quillamor::API::AllRoomThemeJackpotReply {

struct ThemeJackpot {
    std::string themeJackpot;  // the amount
    std::string casino;        // the casino id
    void Read(quill::data::JsonReader& reader);
};

// The reply also carries "success"; the record keeps no member for it.
class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<ThemeJackpot> themeJackpotList;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::AllRoomThemeJackpotReply
