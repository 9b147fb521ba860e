#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/bundles/asset_bundle_handlers.h"
#include "core/bundles/game_config.h"
#include "core/framework/callbacks.h"
#include "core/framework/singleton.h"
#include "platform/engine/handles.h"

namespace Quillamor::Mgrs {

// The cache of content bundles: the game-config bundle it prepares and loads itself, and the
// handlers through which the lobby and the room fetch and load the casino and pay-line bundles.
// The bundle list comes from the game store through IAssetBundleListSource.
class AssetBundleMgr : public Quillamor::Frameworks::Singleton<AssetBundleMgr> {
    QUILL_COMPONENT(AssetBundleMgr)
public:
    std::shared_ptr<quill::engine::Asset> _lobbyConfig;  // held for the scene; nothing reads it
    quill::engine::Ref<AssetBundleMgr_AssetBundleCasinoHandler> _casinoABHandler;
    quill::engine::Ref<AssetBundleMgr_AssetBundleGameConfigHandler> _gameConfigABHandler;
    quill::engine::Ref<AssetBundleMgr_AssetBundlePayLineContainerConfigHandler> _paylineContinerConfigABHandler;
    std::shared_ptr<GameConfig> _gameConfig;

    // Makes sure the game-config bundle is on the device. Cached: loads it and calls cb(1, true)
    // before returning. Absent: downloads it (cb(progress, false) meanwhile, cb(1, true) once
    // saved) without loading it. A cached file that does not load is deleted and fetched again,
    // once a run. When the bundle list names no usable bundle the preparation is logged and ends
    // with cb(1, true), nothing written.
    void PrepareGameConfig(CBWithFloatNBool cb);
    // The game configuration, loaded from the cached bundle on first use; null without one.
    std::shared_ptr<GameConfig> GetGameConfigAB();

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    struct GameConfigBundle {
        std::string urlPath;
        std::string name;
        std::filesystem::path localPath;
    };
    // The game-config bundle the list names; empty (and logged) without a list or a usable name.
    static std::optional<GameConfigBundle> LocateGameConfigBundle();
    // Loads the cached bundle into _gameConfig; false when it would not load.
    bool LoadCachedGameConfig(AssetBundleMgr_AssetBundleGameConfigHandler& handler, const GameConfigBundle& bundle);
};

}  // namespace Quillamor::Mgrs
