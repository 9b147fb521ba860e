#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

// The asset-type table: one entry per asset type code. The request class names these records
// `AssetInfo`, `Asset` and `ResponseData`.
namespace Quillamor::API {

struct APIGetAssetListAssetInfo {
    std::string name;  // the type's display name
    std::string key;
    void Read(quill::data::JsonReader& reader);
};

struct APIGetAssetListAsset {
    APIGetAssetListAssetInfo VIPPT;
    APIGetAssetListAssetInfo REWARDITEM03;
    APIGetAssetListAssetInfo EXPITEM01;
    APIGetAssetListAssetInfo REWARDITEM02;
    APIGetAssetListAssetInfo EXPITEM03;
    APIGetAssetListAssetInfo REWARDITEM04;
    APIGetAssetListAssetInfo EXPITEM02;
    APIGetAssetListAssetInfo EXPITEM04;
    APIGetAssetListAssetInfo CHIP;
    APIGetAssetListAssetInfo REWARDITEM01;
    APIGetAssetListAssetInfo ROULETTE;
    APIGetAssetListAssetInfo GEM;
    void Read(quill::data::JsonReader& reader);
};

class APIGetAssetListResponseData : public Data::API::DataAPIBase {
public:
    APIGetAssetListAsset assets;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
