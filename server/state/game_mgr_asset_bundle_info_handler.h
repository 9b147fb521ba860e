#pragma once

#include <memory>
#include <optional>

#include "core/bundles/asset_bundle_list_source.h"
#include "platform/engine/component.h"
#include "server/api/records/api_get_asset_bundle_list_records.h"

namespace Quillamor::Mgrs {

// The content-bundle list. It is what the bundle cache reads to find the game-config bundle, so
// the handler provides the cache's bundle-list source.
class GameMgr_AssetBundleInfoHandler : public quill::engine::Component, public IAssetBundleListSource {
    QUILL_COMPONENT(GameMgr_AssetBundleInfoHandler)
public:
    std::shared_ptr<API::APIGetAssetBundleListResponseData> _assetBundleListInfo;

    void InitAssetBundleList(std::shared_ptr<API::APIGetAssetBundleListResponseData> reply) {
        _assetBundleListInfo = std::move(reply);
    }

    std::optional<AssetBundleListInfo> AssetBundleList() const override;

protected:
    void Awake() override;
};

}  // namespace Quillamor::Mgrs
