#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

// The special sale and the lobby's sale banners. The request class names these records
// `LobbyBannerInfo`, `SpecialInfo` and `ResponseData`.
namespace Quillamor::API {

struct APIGetSpecialPromotionLobbyBannerInfo {
    std::string id;  // the store product id
    std::string vpAmount;
    std::string price;
    std::string chipsAmount;
    void Read(quill::data::JsonReader& reader);
};

struct APIGetSpecialPromotionSpecialInfo {
    std::string id;  // the sale's store product id; empty: no sale
    std::string vpAmount;
    std::string endDate;
    std::string price;
    std::string chipsAmount;
    void Read(quill::data::JsonReader& reader);
};

class APIGetSpecialPromotionResponseData : public Data::API::DataAPIBase {
public:
    std::string sysDate;  // the server's time now
    std::string success;
    std::vector<APIGetSpecialPromotionLobbyBannerInfo> lobbyBanner;
    APIGetSpecialPromotionSpecialInfo special;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
