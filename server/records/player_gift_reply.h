#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the gift list (`APIGetPlayerGift`).
namespace Quillamor::API::PlayerGiftReply {

class Asset {
public:
    std::string assetTypeCode;
    std::string assetAmount;
    void Read(quill::data::JsonReader& reader);
};

// One gift; the timer gift has the type "TIMER" and waits `timerGiftTotalSec` seconds.
class PlayerGift {
public:
    std::string startDate;
    std::string giftName;
    std::string endDate;
    std::string giftTypeCode;
    std::string sortKey;
    std::string playerGiftId;
    std::string timerGiftTotalSec;
    std::vector<Asset> asset;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string sysdate;
    std::vector<PlayerGift> playerGifts;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::PlayerGiftReply
