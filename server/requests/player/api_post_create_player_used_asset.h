#pragma once

#include <memory>
#include <string>

#include "server/api/api_base.h"
#include "server/records/create_player_used_asset_reply.h"

namespace Quillamor::API {

// Starts a booster. `_usedAssetTypeCode` is a template parameter: the booster to start. The reply
// stays in the request.
class APIPostCreatePlayerUsedAsset : public APIBase<APIPostCreatePlayerUsedAsset> {
    QUILL_COMPONENT(APIPostCreatePlayerUsedAsset)
public:
    using ResponseData = CreatePlayerUsedAssetReply::ResponseData;
    using UsedAsset = CreatePlayerUsedAssetReply::UsedAsset;

    std::shared_ptr<ResponseData> _responseData;
    std::string _usedAssetTypeCode;

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
