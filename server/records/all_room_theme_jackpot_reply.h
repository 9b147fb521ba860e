#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

// The theme jackpots of all casinos. The request class names these records `ThemeJackpot` and
// `ResponseData`.
namespace Quillamor::API {

struct APIGetAllRoomThemeJackpotThemeJackpot {
    std::string themeJackpot;  // the amount
    std::string casino;        // the casino id
    void Read(quill::data::JsonReader& reader);
};

// The reply also carries "success"; the record keeps no member for it.
class APIGetAllRoomThemeJackpotResponseData : public Data::API::DataAPIBase {
public:
    std::vector<APIGetAllRoomThemeJackpotThemeJackpot> themeJackpotList;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
