#include "app/main_scene.h"

#include "app/audio_scene.h"
#include "core/debug/debug_mgr.h"
#include "core/settings/player_prefs_mgr.h"
#include "core/tasks/task_mgr.h"
#include "platform/engine/world.h"
#include "server/api/api_mgr.h"
#include "server/api/server_mode_mgr.h"

void BuildMainScene(quill::engine::World& world, const MainSceneOptions& options) {
    world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
    world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>();
    world.CreateObject("PlayerPrefsMgr")->AddComponent<Quillamor::Mgrs::PlayerPrefsMgr>();
    BuildAudioMgr(world);
    // The server mode is chosen when its manager comes to life, so its fields are set first.
    quill::engine::GameObject* serverMode = world.CreateObject("ServerModeMgr");
    serverMode->SetActive(false);
    auto* serverModeMgr = serverMode->AddComponent<Quillamor::Mgrs::ServerModeMgr>();
    if (!options.serverUrl.empty()) serverModeMgr->UseDevServer(options.serverUrl);
    serverMode->SetActive(true);
    world.CreateObject("APIMgr")->AddComponent<Quillamor::Mgrs::APIMgr>();
}
