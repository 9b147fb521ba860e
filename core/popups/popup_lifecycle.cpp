/*
 * Gives popups their log line, their music and their way out of the popup handler's lists. The
 * music and handler calls look their manager up again each time and keep no pointer, so a manager
 * that comes or goes between two calls is noticed.
 */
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

// Both the audio manager and the handler reference inside it can be unset; either case comes back
// as null, so callers need just one check.
Mgrs::AudioMgr_BGMHandler* MusicHandler() {
    Mgrs::AudioMgr* audio = Mgrs::AudioMgr::instance();
    return audio != nullptr ? audio->_bgmHandler.Get() : nullptr;
}

}  // namespace

// `typeid` on the reference gives the popup's runtime class, because `UIPopupBase` has virtual
// functions.
void LogPopupStep(std::string_view step, const UIPopupBase& popup) {
    Mgrs::GameLog(Mgrs::DebugMsgCategory::UI, std::string(step) + " " + Frameworks::ShortTypeName(typeid(popup)));
}

std::shared_ptr<quill::audio::AudioClip> CurrentMusic() {
    Mgrs::AudioMgr_BGMHandler* music = MusicHandler();
    return music != nullptr ? music->currentClip() : nullptr;
}

void PlayPopupMusic(const std::shared_ptr<quill::audio::AudioClip>& clip) {
    if (Mgrs::AudioMgr_BGMHandler* music = MusicHandler()) music->PlayBGM(clip, 1, 1);
}

void ForgetPopup(UIPopupBase& popup) {
    Mgrs::UIMgr* ui = Mgrs::UIMgr::instance();
    if (Mgrs::UIMgr_UIPopupHandler* handler = ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr)
        handler->RemoveCaschePopup(&popup);
}

}  // namespace Quillamor::UIs
