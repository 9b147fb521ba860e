#include "server/state/game_mgr_asset_bundle_info_handler.h"

#include "core/bundles/bundle_cache.h"
#include "core/debug/game_log.h"
#include "core/framework/provided.h"

namespace Quillamor::Mgrs {

void GameMgr_AssetBundleInfoHandler::Awake() { Quillamor::Frameworks::Provide<IAssetBundleListSource>(this); }

std::optional<AssetBundleListInfo> GameMgr_AssetBundleInfoHandler::AssetBundleList() const {
    // No list yet is reported as nothing, distinct from a list whose fields are empty.
    if (_assetBundleListInfo == nullptr) return std::nullopt;
    return AssetBundleListInfo{_assetBundleListInfo->urlPath, _assetBundleListInfo->gameConfig.base_game_config};
}

std::string GameMgr_AssetBundleInfoHandler::CasinoBundleName(int32_t casinoId) const {
    if (_assetBundleListInfo == nullptr) return {};
    const std::string id = std::to_string(casinoId);
    std::string name;
    for (const CasinoConfig& config : _assetBundleListInfo->gameConfig.base_casino_configs)
        if (config.casino_id == id) name = config.asset_bundle_name;
    return name;
}

std::string GameMgr_AssetBundleInfoHandler::GetCasinoAssetBundleRelativePath(int32_t casinoId) const {
    const std::string name = CasinoBundleName(casinoId);
    const std::string folder = _assetBundleListInfo != nullptr ? _assetBundleListInfo->urlPath : std::string();
    // No separator is added: "x/" and "b" give "x/b", while "x" and "b" give "xb".
    const std::string path = folder.empty() || name.empty() ? std::string() : folder + name;
    GameLog(DebugMsgCategory::AssetBundle, "GetCasinoAssetBundleRelativePath : " + path);
    return path;
}

std::string GameMgr_AssetBundleInfoHandler::GetCasinoAssetBundleLocalFullPath(int32_t casinoId) const {
    const std::string name = CasinoBundleName(casinoId);
    std::string path;
    if (const auto file = BundleCachePath(name)) {
        path = file->string();
    } else if (!name.empty()) {
        GameLogError(DebugMsgCategory::AssetBundle, "Casino " + std::to_string(casinoId) + " names a bundle that is not a plain file name: " + name);
    }
    GameLog(DebugMsgCategory::AssetBundle, "GetCasinoAssetBundleLocalPath : " + path);
    return path;
}

}  // namespace Quillamor::Mgrs
