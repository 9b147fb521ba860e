#include "core/tasks/units/task_uc_load_scene.h"

#include <string>

#include "core/framework/provided.h"
#include "core/tasks/units/ui_handlers_of_scene.h"
#include "core/ties/room_scene_switch_stores.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace Quillamor::Task {

void TaskUC_LoadScene::OnStart() {
    Task::OnStart();
    quill::engine::SceneManager& scenes = world().scenes();
    _levelLoader = _isLoad ? scenes.LoadAdditive(kRoomScene) : scenes.Unload(kRoomScene);
    isStarted = true;
    Task::OnUpdate();
}

void TaskUC_LoadScene::Update() {
    if (!isStarted || !_levelLoader || !_levelLoader->done) return;
    isStarted = false;
    const std::string scene = std::string(kTypeName) + ": the scene " + std::string(kRoomScene);
    if (_levelLoader->succeeded) {
        OnSceneSwitched();
    } else if (_isLoad) {
        quill::engine::Console::Error(scene + " could not be loaded; nothing is switched");
        OnEnd();
    } else {
        // An unload fails only when the scene is not loaded: the lobby is what is left either way.
        quill::engine::Console::Error(scene + " was not loaded; the lobby is switched to all the same");
        OnSceneSwitched();
    }
}

void TaskUC_LoadScene::OnSceneSwitched() {
    OnEnd();
    Quillamor::Mgrs::UIMgr_UIViewHandler* views = ViewHandlerFor(kTypeName);
    auto* stores = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IRoomSceneSwitchStores>();
    if (stores == nullptr)
        quill::engine::Console::Warning(std::string(kTypeName) + ": no game store in this scene learns that the room scene " +
                                        (_isLoad ? "loaded" : "unloaded"));
    if (views != nullptr) views->SwitchBottomBar(!_isLoad);
    if (stores != nullptr) stores->SetIsInLobby(!_isLoad);
    if (views != nullptr) {
        views->ToggleInGameRankingNJackpot(_isLoad);
        views->ToggleInGameRoomThemeJackpot(_isLoad);
        views->ToggleInGameRoomSpinProgress(_isLoad);
    }
    if (stores != nullptr) stores->SwitchOffPeriodicOperations();
}

void TaskUC_LoadScene::Fields(quill::engine::FieldVisitor& v) {
    Task::Fields(v);
    v("_isLoad", _isLoad);
    v("isStarted", isStarted);
}

}  // namespace Quillamor::Task
