#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/asset_list_reply.h"

namespace Quillamor::API {

// The asset-type table.
class APIGetAssetList : public APIBase<APIGetAssetList> {
    QUILL_COMPONENT(APIGetAssetList)
public:
    using ResponseData = AssetListReply::ResponseData;
    using Asset = AssetListReply::Asset;
    using AssetInfo = AssetListReply::AssetInfo;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
