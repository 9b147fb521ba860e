#pragma once

#include <string>
#include <vector>

#include "core/framework/callbacks.h"
#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The running boosters (`APIGetPlayerUsedAsset`).
namespace Quillamor::API::PlayerUsedAssetReply {

// A running booster. The two callbacks are the client's own: the booster countdown fills them in
// and the reply never does.
class UsedAsset {
public:
    std::string usedAssetId;
    std::string endDate;  // when the booster runs out
    std::string assetTypeCode;
    CBWithDouble onUpdateDelegate;  // milliseconds left
    CB onEndDelegate;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string sysdate;
    std::vector<UsedAsset> usedAsset;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::PlayerUsedAssetReply
