#include "core/bundles/asset_bundle_mgr.h"

#include "core/bundles/bundle_cache.h"
#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/ties/asset_bundle_list_source.h"
#include "platform/engine/console.h"

namespace Quillamor::Mgrs {
namespace {

void ReportDone(CBWithFloatNBool& cb) {
    if (cb) cb(1, true);
}

}  // namespace

void AssetBundleMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_lobbyConfig", _lobbyConfig);
    v("_casinoABHandler", _casinoABHandler);
    v("_gameConfigABHandler", _gameConfigABHandler);
    v("_paylineContinerConfigABHandler", _paylineContinerConfigABHandler);
}

std::optional<AssetBundleMgr::GameConfigBundle> AssetBundleMgr::LocateGameConfigBundle() {
    const auto* source = Quillamor::Frameworks::Provided<IAssetBundleListSource>();
    const std::optional<AssetBundleListInfo> list = source != nullptr ? source->AssetBundleList() : std::nullopt;
    if (!list || list->base_game_config.empty()) {
        GameLogError(DebugMsgCategory::AssetBundle, "The bundle list names no game-config bundle");
        return std::nullopt;
    }
    const auto localPath = BundleCachePath(list->base_game_config);
    if (!localPath) {
        GameLogError(DebugMsgCategory::AssetBundle, "The game-config bundle name '" + list->base_game_config + "' is not a plain file name");
        return std::nullopt;
    }
    return GameConfigBundle{list->urlPath, list->base_game_config, *localPath};
}

bool AssetBundleMgr::LoadCachedGameConfig(AssetBundleMgr_AssetBundleGameConfigHandler& handler, const GameConfigBundle& bundle) {
    // Overwrites the member even on failure, so a failed load leaves it null, not at an earlier
    // configuration.
    _gameConfig = handler.LoadAssetBundleFile(bundle.name);
    if (_gameConfig != nullptr) GameLog(DebugMsgCategory::AssetBundle, "GameConfig AB is existed. Load it from local");
    return _gameConfig != nullptr;
}

void AssetBundleMgr::PrepareGameConfig(CBWithFloatNBool cb) {
    AssetBundleMgr_AssetBundleGameConfigHandler* handler = _gameConfigABHandler.Get();
    if (handler == nullptr) quill::engine::Console::Error("AssetBundleMgr has no game-config bundle handler");
    const auto bundle = handler != nullptr ? LocateGameConfigBundle() : std::nullopt;
    if (!bundle) return ReportDone(cb);
    if (handler->IsFileExist(bundle->localPath)) {
        if (LoadCachedGameConfig(*handler, *bundle)) return ReportDone(cb);
        // The failed load has already deleted the file. The first such failure for this name falls
        // through to the download; a second in the same run ends here, which stops a bundle that
        // is damaged on the server from being fetched over and over.
        if (!handler->MayFetchAgain(bundle->name)) return ReportDone(cb);
    }
    GameLog(DebugMsgCategory::AssetBundle, "NO Local GameConfig AB");
    // Folder and name are joined as they stand, so the folder brings its own slash: "bundles/" and
    // "gameconfig" give "bundles/gameconfig". The callback is passed as a copy because it is still
    // needed here when the handler refuses to start.
    if (!handler->GetAssetBundle(bundle->urlPath + bundle->name, bundle->localPath, cb)) ReportDone(cb);
}

std::shared_ptr<GameConfig> AssetBundleMgr::GetGameConfigAB() {
    GameLog(DebugMsgCategory::GameInfo, "Get Type gameconfig");
    if (_gameConfig != nullptr) {
        GameLog(DebugMsgCategory::GameInfo, "There is game config ");
        return _gameConfig;
    }
    AssetBundleMgr_AssetBundleGameConfigHandler* handler = _gameConfigABHandler.Get();
    const auto bundle = handler != nullptr ? LocateGameConfigBundle() : std::nullopt;
    // Never starts a download: a file that does not load is removed and the caller gets null.
    if (bundle && handler->IsFileExist(bundle->localPath)) LoadCachedGameConfig(*handler, *bundle);
    return _gameConfig;
}

}  // namespace Quillamor::Mgrs
