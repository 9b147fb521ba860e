#include "tests/core/bundles/game_config_cache_scene.h"

#include "core/debug/debug_mgr.h"
#include "core/framework/provided.h"
#include "core/net/game_http.h"
#include "core/settings/common.h"
#include "platform/storage/data_folders.h"

void BundleListDouble::Awake() { Quillamor::Frameworks::Provide<Quillamor::Mgrs::IAssetBundleListSource>(this); }

GameConfigCacheScene::GameConfigCacheScene() {
    using namespace Quillamor::Mgrs;
    server.ClearFaults();
    server.ClearRequests();
    quill::storage::DataFolders::SetPersistent(cache.Path());
    Common::API_HOST_URL_JSON = server.JsonBase();
    Quillamor::GameHttp::Of(world).Use({.caFile = quill::test::StandInServer::CaFile()});
    world.CreateObject("DebugMgr")->AddComponent<DebugMgr>();
    bundleList = world.CreateObject("GameMgr")->AddComponent<BundleListDouble>();
    bundleList->list = AssetBundleListInfo{"bundles/", "gameconfig"};
    quill::engine::GameObject* object = world.CreateObject("AssetBundleMgr");
    handler = object->AddComponent<AssetBundleMgr_AssetBundleGameConfigHandler>();
    handler->retryDelaySeconds = 0.05f;
    handler->maxRetryDelaySeconds = 0.1f;
    mgr = object->AddComponent<AssetBundleMgr>();
    mgr->_gameConfigABHandler = handler;
}
