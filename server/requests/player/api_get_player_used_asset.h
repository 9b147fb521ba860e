#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/player_used_asset_reply.h"

namespace Quillamor::API {

// The running boosters.
class APIGetPlayerUsedAsset : public APIBase<APIGetPlayerUsedAsset> {
    QUILL_COMPONENT(APIGetPlayerUsedAsset)
public:
    using ResponseData = PlayerUsedAssetReply::ResponseData;
    using UsedAsset = PlayerUsedAssetReply::UsedAsset;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
