#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/asset_bundle_list_reply.h"

namespace Quillamor::API {

// The content-bundle list of the Android client for the server mode's bundle version.
class APIGetAssetBundleList : public APIBase<APIGetAssetBundleList> {
    QUILL_COMPONENT(APIGetAssetBundleList)
public:
    using ResponseData = AssetBundleListReply::ResponseData;
    using GameConfig = AssetBundleListReply::GameConfig;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
