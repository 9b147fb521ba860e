#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of a gift's redeem (`APIPutRedeem`): what the gifts turned into, and the multipliers
// that applied.
namespace Quillamor::API::RedeemReply {

class PlayerGiftAsset {
public:
    std::string amount;
    std::string type;  // the asset kind; coins are "chip" in any case
    void Read(quill::data::JsonReader& reader);
};

// One redeemed gift; also the wheel gift a double-up wheel purchase carries.
class RedeemResult : public Quillamor::Data::API::DataAPIBase {
public:
    std::string playerGiftId;
    std::string sortKey;
    std::string endDate;
    std::string giftName;
    std::vector<PlayerGiftAsset> playerGiftAsset;
    std::string giftTypeCode;
    std::string startDate;
    void Read(quill::data::JsonReader& reader);
};

class BonusFactor {
public:
    std::string rouletteBonus;
    std::string timerGiftBonus;
    std::string missionBonus;
    std::string gameBonus;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string fbFriendCount;
    BonusFactor bonusFactor;
    std::string success;
    std::vector<RedeemResult> redeemResult;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::RedeemReply
