/*
 * Supplies the two non-template helpers behind the popup rows: playing an effect through the audio
 * manager and picking the holder object.
 */
#include "app/popups/open_popup.h"

#include "core/audio/audio_mgr.h"

namespace Quillamor::App {

void PlayPopupSound(Mgrs::SFXClipType sound) {
    Mgrs::AudioMgr* audio = Mgrs::AudioMgr::instance();
    Mgrs::AudioMgr_SFXHandler* effects = audio != nullptr ? audio->_sfxHandler.Get() : nullptr;
    if (effects != nullptr) effects->PlaySFX(sound);
}

// Anything but InGame gets the system holder.
quill::engine::GameObject* HolderOf(const Mgrs::UIMgr_UIPopupHandler& handler, PopupHolder holder) {
    return (holder == PopupHolder::InGame ? handler._popupUIInGameHolder : handler._popupUISystemHolder).Get();
}

}  // namespace Quillamor::App
