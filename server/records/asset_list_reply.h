#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the asset-type table (`APIGetAssetList`): one entry per asset type code.
namespace Quillamor::API::AssetListReply {

struct AssetInfo {
    std::string name;  // the type's display name
    std::string key;
    void Read(quill::data::JsonReader& reader);
};

struct Asset {
    AssetInfo VIPPT;
    AssetInfo REWARDITEM03;
    AssetInfo EXPITEM01;
    AssetInfo REWARDITEM02;
    AssetInfo EXPITEM03;
    AssetInfo REWARDITEM04;
    AssetInfo EXPITEM02;
    AssetInfo EXPITEM04;
    AssetInfo CHIP;
    AssetInfo REWARDITEM01;
    AssetInfo ROULETTE;
    AssetInfo GEM;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    Asset assets;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::AssetListReply
