#include "core/buttons/button_click.h"

#include "core/audio/audio_mgr.h"
#include "core/debug/game_log.h"

namespace Quillamor::Events {

void LogButtonClick(const quill::engine::GameObject& button) {
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, "Clicked " + button.name() + " button");
}

void PlayButtonClickSound() {
    Quillamor::Mgrs::AudioMgr* audio = Quillamor::Mgrs::AudioMgr::instance();
    if (audio != nullptr && audio->_sfxHandler) audio->_sfxHandler->PlaySFX(Quillamor::Mgrs::SFXClipType::SlotMacPressBtnClip);
}

}  // namespace Quillamor::Events
