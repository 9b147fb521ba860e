#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ties/asset_bundle_list_source.h"
#include "platform/engine/component.h"
#include "server/records/asset_bundle_list_reply.h"

namespace Quillamor::Mgrs {

// The content-bundle list. It is what the bundle cache reads to find the game-config bundle, so
// the handler provides the cache's bundle-list source.
class GameMgr_AssetBundleInfoHandler : public quill::engine::Component, public IAssetBundleListSource {
    QUILL_COMPONENT(GameMgr_AssetBundleInfoHandler)
public:
    std::shared_ptr<Quillamor::API::AssetBundleListReply::ResponseData> _assetBundleListInfo;

    void InitAssetBundleList(std::shared_ptr<Quillamor::API::AssetBundleListReply::ResponseData> reply) {
        _assetBundleListInfo = std::move(reply);
    }

    std::optional<AssetBundleListInfo> AssetBundleList() const override;

    // The casino's bundle on the JSON host, relative to it: the list's `urlPath`, then the bundle
    // name of the last `base_casino_configs` entry of that casino; empty when either is empty.
    std::string GetCasinoAssetBundleRelativePath(int32_t casinoId) const;
    // The casino's bundle file in the bundle cache; empty without a bundle name, or for a name
    // that is not one plain file name.
    std::string GetCasinoAssetBundleLocalFullPath(int32_t casinoId) const;

protected:
    void Awake() override;

private:
    std::string CasinoBundleName(int32_t casinoId) const;
};

}  // namespace Quillamor::Mgrs
