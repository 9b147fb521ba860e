#pragma once

#include <memory>
#include <optional>

#include "app/popups/popup_request.h"
#include "core/audio/sfx_clip_type.h"
#include "core/popups/instantiate_popup.h"
#include "platform/engine/template.h"

namespace Quillamor::App {

enum class PopupHolder { InGame, System };

// Plays a sound effect when the scene has the effect handler.
void PlayPopupSound(Quillamor::Mgrs::SFXClipType sound);

quill::engine::GameObject* HolderOf(const Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, PopupHolder holder);

inline const Quillamor::Mgrs::PopupUIPrefabContainer& Prefabs(const PopupRequest& request) {
    return request.handler._popupUIPrefabContainer;
}

// The common end of a row, once the record is built: the popup from `prefab` under the holder,
// entered with `record` as it is (its own close callback, if any), then `sound` played. When the
// popup cannot be built (the reason is on the console) the record's close callback runs at once,
// so a flow waiting for the popup to close goes on; the result is then null.
template <class TPopup, class TRecord>
TPopup* OpenPopupWithOwnClose(const PopupRequest& request, const std::shared_ptr<quill::engine::Template>& prefab,
                              PopupHolder holder, std::shared_ptr<TRecord> record,
                              std::optional<Quillamor::Mgrs::SFXClipType> sound = std::nullopt) {
    auto* popup = Quillamor::Mgrs::InstantiatePopup<TPopup>(prefab, HolderOf(request.handler, holder));
    if (popup == nullptr) {
        record->_confirmDelegate();
        return nullptr;
    }
    popup->OnEnter(std::move(record));
    if (sound) PlayPopupSound(*sound);
    return popup;
}

// As above, with the request's close callback as the record's (replacing the one it had).
template <class TPopup, class TRecord>
TPopup* OpenPopup(PopupRequest& request, const std::shared_ptr<quill::engine::Template>& prefab, PopupHolder holder,
                  std::shared_ptr<TRecord> record, std::optional<Quillamor::Mgrs::SFXClipType> sound = std::nullopt) {
    record->_confirmDelegate = std::move(request.closePopupCB);
    return OpenPopupWithOwnClose<TPopup>(request, prefab, holder, std::move(record), sound);
}

}  // namespace Quillamor::App
