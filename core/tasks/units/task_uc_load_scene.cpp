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
    if (!_levelLoader->succeeded) {
        quill::engine::Console::Error(std::string(kTypeName) + ": the scene " + std::string(kRoomScene) + " could not be " +
                                      (_isLoad ? "loaded" : "unloaded") + "; nothing is switched");
        OnEnd();
        return;
    }
    OnSceneSwitched();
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
