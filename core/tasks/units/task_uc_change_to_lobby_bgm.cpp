#include "core/tasks/units/task_uc_change_to_lobby_bgm.h"

#include <string>

#include "core/audio/audio_mgr.h"
#include "platform/engine/console.h"

namespace Quillamor::Task {

void TaskUC_ChangeToLobbyBGM::OnStart() {
    Task::OnStart();
    Quillamor::Mgrs::AudioMgr* audio = Quillamor::Mgrs::AudioMgr::instance();
    Quillamor::Mgrs::AudioMgr_BGMHandler* music = audio != nullptr ? audio->_bgmHandler.Get() : nullptr;
    if (music != nullptr) {
        music->StartDefaultBGM();
        music->StartLobbyAmbient();
    } else {
        quill::engine::Console::Error(std::string(kTypeName) + ": no music handler in this scene");
    }
    OnEnd();
}

}  // namespace Quillamor::Task
