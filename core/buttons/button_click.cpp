/*
 * Gives the button bases one shared click log line and one shared click sound.
 */
#include "core/buttons/button_click.h"

#include "core/audio/audio_mgr.h"
#include "core/debug/game_log.h"

namespace Quillamor::Events {

void LogButtonClick(const quill::engine::GameObject& button) {
    Mgrs::GameLog(Mgrs::DebugMsgCategory::UI, "Clicked " + button.name() + " button");
}

// The manager can exist without its effects handler, so both are tested before playing.
void PlayButtonClickSound() {
    Mgrs::AudioMgr* audio = Mgrs::AudioMgr::instance();
    if (audio != nullptr && audio->_sfxHandler) audio->_sfxHandler->PlaySFX(Mgrs::SFXClipType::SlotMacPressBtnClip);
}

}  // namespace Quillamor::Events
