#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/asset_list_reply.h"

namespace Quillamor::Mgrs {

// The asset-type table: each type's display name.
class GameMgr_AssetListHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_AssetListHandler)
public:
    std::shared_ptr<Quillamor::API::AssetListReply::ResponseData> _assetInfoList;

    void InitAssetInfoList(std::shared_ptr<Quillamor::API::AssetListReply::ResponseData> reply) { _assetInfoList = std::move(reply); }
};

}  // namespace Quillamor::Mgrs
