#include "server/state/game_mgr_asset_bundle_info_handler.h"

#include "core/framework/provided.h"

namespace Quillamor::Mgrs {

void GameMgr_AssetBundleInfoHandler::Awake() { Frameworks::Provide<IAssetBundleListSource>(this); }

std::optional<AssetBundleListInfo> GameMgr_AssetBundleInfoHandler::AssetBundleList() const {
    if (_assetBundleListInfo == nullptr) return std::nullopt;
    return AssetBundleListInfo{_assetBundleListInfo->urlPath, _assetBundleListInfo->gameConfig.base_game_config};
}

}  // namespace Quillamor::Mgrs
