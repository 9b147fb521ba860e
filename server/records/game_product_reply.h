#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the store catalogue (`APIGetGameProduct`): its offers by group.
namespace Quillamor::API::GameProductReply {

struct IAPInfo {
    std::string id;  // the store product id
    std::string vpAmount;  // VIP points granted
    std::string price;
    std::string usPrice;
    std::string assetAmount;  // amount of the main asset granted
    std::string name;
    std::string hotSelling;
    std::string adminChoice;
    std::string factor;
    std::string sortKey;
    std::string assetTypeCode;
    std::vector<std::string> subAssetTypeCode;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<IAPInfo> chip;
    std::vector<IAPInfo> propsExp;
    std::vector<IAPInfo> vip;
    std::vector<IAPInfo> lvup;
    std::vector<IAPInfo> dbUpRoulette;
    std::vector<IAPInfo> propsReward;
    std::vector<IAPInfo> renew;
    std::vector<IAPInfo> festival;
    std::vector<IAPInfo> special;
    std::vector<IAPInfo> first;
    std::vector<IAPInfo> piggyBank;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::GameProductReply
