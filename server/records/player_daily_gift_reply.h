#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the daily-login gift (`APIGetPlayerDailyGift`): the days of the cycle and the gift
// that a claim redeems.
namespace Quillamor::API::PlayerDailyGiftReply {

class GiftAsset {
public:
    std::string amount;
    std::string assetType;
    void Read(quill::data::JsonReader& reader);
};

class DailyGiftInfo {
public:
    std::string day;
    std::vector<GiftAsset> giftAsset;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string playerGiftId;
    std::string sortKey;
    std::string giftTypeCode;
    std::string success;
    std::vector<DailyGiftInfo> dailyGiftInfo;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::PlayerDailyGiftReply
