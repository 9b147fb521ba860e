#include "app/main_scene.h"

#include "app/audio_scene.h"
#include "core/debug/debug_mgr.h"
#include "core/settings/player_prefs_mgr.h"
#include "core/tasks/task_mgr.h"
#include "platform/engine/world.h"

void BuildMainScene(quill::engine::World& world) {
    world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
    world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>();
    world.CreateObject("PlayerPrefsMgr")->AddComponent<Quillamor::Mgrs::PlayerPrefsMgr>();
    BuildAudioMgr(world);
}
