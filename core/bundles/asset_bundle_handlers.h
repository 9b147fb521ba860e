#pragma once

#include "core/bundles/asset_bundle_base_handler.h"
#include "core/bundles/game_config.h"

namespace Quillamor::Mgrs {

// Bundles of one casino each, carrying its theme; the slot room reads the theme from the record.
class AssetBundleMgr_AssetBundleCasinoHandler : public AssetBundleMgr_AssetBundleBaseHandler<BundledRecord> {
    QUILL_COMPONENT(AssetBundleMgr_AssetBundleCasinoHandler)
};

// The game-config bundle.
class AssetBundleMgr_AssetBundleGameConfigHandler : public AssetBundleMgr_AssetBundleBaseHandler<GameConfig> {
    QUILL_COMPONENT(AssetBundleMgr_AssetBundleGameConfigHandler)
};

// Bundles carrying a pay-line table; the slot room reads the table from the record.
class AssetBundleMgr_AssetBundlePayLineContainerConfigHandler : public AssetBundleMgr_AssetBundleBaseHandler<BundledRecord> {
    QUILL_COMPONENT(AssetBundleMgr_AssetBundlePayLineContainerConfigHandler)
};

}  // namespace Quillamor::Mgrs
