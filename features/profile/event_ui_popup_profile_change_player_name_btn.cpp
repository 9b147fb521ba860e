#include "features/profile/event_ui_popup_profile_change_player_name_btn.h"

#include "core/debug/game_log.h"
#include "core/device/game_keyboard.h"
#include "features/profile/nickname_entry.h"
#include "features/profile/task_app_ui_popup_profile_on_click_change_nam_btn.h"
#include "features/profile/ui_popup_profile.h"
#include "platform/data/utf8.h"
#include "server/state/player_mgr.h"

namespace Quillamor::Events {

using quill::sdk::KeyboardStatus;
using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLogError;

void EventUIPopupProfileChangePlayerNameBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    _OSKeyboard = GameKeyboard::Of(world()).keyboard();
    if (_OSKeyboard == nullptr) {
        GameLogError(DebugMsgCategory::UI, "No on-screen keyboard: the rename does not open");
        return;
    }
    quill::sdk::KeyboardOptions options;
    options.autocorrection = false;
    options.placeholder = kPlaceholder;
    _OSKeyboard->Open("", options);
    _iskBoardOpen = true;
}

void EventUIPopupProfileChangePlayerNameBtn::Update() {
    if (!_iskBoardOpen || _OSKeyboard == nullptr) return;
    if (!_OSKeyboard->active()) return KeyboardClosed(_OSKeyboard->status());
    const std::string& typed = _OSKeyboard->text();
    if (quill::data::Utf8Prefix(typed, Quillamor::Mgrs::PlayerMgr::kNameLength).size() < typed.size())
        _OSKeyboard->SetText(std::string(quill::data::Utf8Prefix(typed, Quillamor::Mgrs::PlayerMgr::kNameLength)));
    _kBoardString = _OSKeyboard->text();
}

void EventUIPopupProfileChangePlayerNameBtn::KeyboardClosed(KeyboardStatus status) {
    _iskBoardOpen = false;
    if (status != KeyboardStatus::Done) return;
    // Cut again at done: a paste in the keyboard's last frame was never cut while it was up.
    _kBoardString = Quillamor::UIs::CleanNickname(_OSKeyboard->text());
    if (Quillamor::UIs::IsBlankName(_kBoardString)) {
        GameLogError(DebugMsgCategory::UI, "A blank nickname is not sent");
        return;
    }
    Quillamor::Task::TaskAppUIPopupProfile_OnClickChangeNamBtn flow;
    flow._newNickName = _kBoardString;
    if (_profilePopUI) flow._cb = quill::engine::Callback<>::Method(_profilePopUI.Get(), &Quillamor::UIs::UIPopupProfile::ReInit);
    flow.Init();
}

void EventUIPopupProfileChangePlayerNameBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_profilePopUI", _profilePopUI);
}

}  // namespace Quillamor::Events
