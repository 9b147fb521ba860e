#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the special sale and the lobby's sale banners (`APIGetSpecialPromotion`).
namespace Quillamor::API::SpecialPromotionReply {

struct LobbyBannerInfo {
    std::string id;  // the store product id
    std::string vpAmount;
    std::string price;
    std::string chipsAmount;
    void Read(quill::data::JsonReader& reader);
};

struct SpecialInfo {
    std::string id;  // the sale's store product id; empty: no sale
    std::string vpAmount;
    std::string endDate;
    std::string price;
    std::string chipsAmount;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string sysDate;  // the server's time now
    std::string success;
    std::vector<LobbyBannerInfo> lobbyBanner;
    SpecialInfo special;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::SpecialPromotionReply
