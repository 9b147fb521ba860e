#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

// The store catalogue: its offers by group. The request class names these records `IAPInfo` and
// `ResponseData`.
namespace Quillamor::API {

struct APIGetGameProductIAPInfo {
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

class APIGetGameProductResponseData : public Data::API::DataAPIBase {
public:
    std::vector<APIGetGameProductIAPInfo> chip;
    std::vector<APIGetGameProductIAPInfo> propsExp;
    std::vector<APIGetGameProductIAPInfo> vip;
    std::vector<APIGetGameProductIAPInfo> lvup;
    std::vector<APIGetGameProductIAPInfo> dbUpRoulette;
    std::vector<APIGetGameProductIAPInfo> propsReward;
    std::vector<APIGetGameProductIAPInfo> renew;
    std::vector<APIGetGameProductIAPInfo> festival;
    std::vector<APIGetGameProductIAPInfo> special;
    std::vector<APIGetGameProductIAPInfo> first;
    std::vector<APIGetGameProductIAPInfo> piggyBank;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
