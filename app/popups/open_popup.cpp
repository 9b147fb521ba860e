#include "app/popups/open_popup.h"

#include "core/audio/audio_mgr.h"

namespace Quillamor::App {

void PlayPopupSound(Quillamor::Mgrs::SFXClipType sound) {
    Quillamor::Mgrs::AudioMgr* audio = Quillamor::Mgrs::AudioMgr::instance();
    Quillamor::Mgrs::AudioMgr_SFXHandler* effects = audio != nullptr ? audio->_sfxHandler.Get() : nullptr;
    if (effects != nullptr) effects->PlaySFX(sound);
}

quill::engine::GameObject* HolderOf(const Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, PopupHolder holder) {
    return (holder == PopupHolder::InGame ? handler._popupUIInGameHolder : handler._popupUISystemHolder).Get();
}

}  // namespace Quillamor::App
