#include "core/popups/popup_lifecycle.h"

#include <string>
#include <typeinfo>

#include "core/audio/audio_mgr.h"
#include "core/debug/game_log.h"
#include "core/framework/type_name.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"

namespace Quillamor::UIs {

namespace {

Quillamor::Mgrs::AudioMgr_BGMHandler* MusicHandler() {
    Quillamor::Mgrs::AudioMgr* audio = Quillamor::Mgrs::AudioMgr::instance();
    return audio != nullptr ? audio->_bgmHandler.Get() : nullptr;
}

}  // namespace

void LogPopupStep(std::string_view step, const UIPopupBase& popup) {
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, std::string(step) + " " + Quillamor::Frameworks::ShortTypeName(typeid(popup)));
}

std::shared_ptr<quill::audio::AudioClip> CurrentMusic() {
    Quillamor::Mgrs::AudioMgr_BGMHandler* music = MusicHandler();
    return music != nullptr ? music->currentClip() : nullptr;
}

void PlayPopupMusic(const std::shared_ptr<quill::audio::AudioClip>& clip) {
    if (Quillamor::Mgrs::AudioMgr_BGMHandler* music = MusicHandler()) music->PlayBGM(clip, 1, 1);
}

void ForgetPopup(UIPopupBase& popup) {
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    if (Quillamor::Mgrs::UIMgr_UIPopupHandler* handler = ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr)
        handler->RemoveCaschePopup(&popup);
}

}  // namespace Quillamor::UIs
