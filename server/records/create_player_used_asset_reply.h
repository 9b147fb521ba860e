#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of starting a booster (`APIPostCreatePlayerUsedAsset`).
namespace Quillamor::API::CreatePlayerUsedAssetReply {

class UsedAsset {
public:
    std::string endDate;
    std::string assetTypeCode;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string sysdate;
    std::string success;
    UsedAsset usedAsset;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::CreatePlayerUsedAssetReply
