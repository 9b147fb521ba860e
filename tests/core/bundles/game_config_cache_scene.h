#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/ties/asset_bundle_list_source.h"
#include "platform/engine/world.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"

// Stands in for the game store's bundle list.
class BundleListDouble : public quill::engine::Component, public Quillamor::Mgrs::IAssetBundleListSource {
    QUILL_COMPONENT(BundleListDouble)
public:
    std::optional<Quillamor::Mgrs::AssetBundleListInfo> list;
    std::optional<Quillamor::Mgrs::AssetBundleListInfo> AssetBundleList() const override { return list; }

protected:
    void Awake() override;
};

// The bundle cache in a temporary folder, fetching from the stand-in server's JSON host: the
// debug log, the bundle list naming "bundles/" and "gameconfig", and the bundle manager with its
// game-config handler, which retries after a short wait.
struct GameConfigCacheScene {
    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    quill::testing::TempFolder cache;
    quill::engine::World world;
    BundleListDouble* bundleList = nullptr;
    Quillamor::Mgrs::AssetBundleMgr_AssetBundleGameConfigHandler* handler = nullptr;
    Quillamor::Mgrs::AssetBundleMgr* mgr = nullptr;

    GameConfigCacheScene();
    std::filesystem::path Cached(const std::string& name = "gameconfig") const { return cache / name; }
};
