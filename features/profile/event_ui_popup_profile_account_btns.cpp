#include "features/profile/event_ui_popup_profile_account_btns.h"

#include "core/ui/ui_mgr.h"
#include "server/api/network_lost_sign_out.h"
#include "server/session/apple_login_mgr.h"
#include "server/session/facebook_mgr.h"

namespace Quillamor::Events {

namespace {

void Lock(const quill::engine::Ref<quill::ui::Button>& button, bool locked) {
    if (button) button->interactable = !locked;
}

void CloseAllPopups() {
    auto* ui = Quillamor::Mgrs::UIMgr::instance();
    if (ui != nullptr && ui->_uiPopupHandler) ui->_uiPopupHandler->closeAllPopup();
}

}  // namespace

void EventUIPopupProfileFBBindBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    Lock(_btn, true);
    auto* facebook = Quillamor::Mgrs::FacebookMgr::instance();
    if (facebook == nullptr || !facebook->_fbLoginHandler) return ReleaseLockOnBtn();
    facebook->_fbLoginHandler->Reconnect(quill::engine::Callback<>::Method(this, &EventUIPopupProfileFBBindBtn::ReleaseLockOnBtn));
}

void EventUIPopupProfileFBBindBtn::ReleaseLockOnBtn() { Lock(_btn, false); }

void EventUIPopupProfileFBBindBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_btn", _btn);
}

void EventUIPopupProfileAppleBindBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    Lock(_btn, true);
    auto* apple = Quillamor::Mgrs::AppleLoginMgr::instance();
    if (apple == nullptr) return ReleaseLockOnBtn();
    apple->Reconnect(quill::engine::Callback<>::Method(this, &EventUIPopupProfileAppleBindBtn::ReleaseLockOnBtn));
}

void EventUIPopupProfileAppleBindBtn::ReleaseLockOnBtn() { Lock(_btn, false); }

void EventUIPopupProfileAppleBindBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_btn", _btn);
}

void EventUIPopupProfileFBLogoutBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    CloseAllPopups();
    Quillamor::API::SignOutAfterNetworkLost();
}

void EventUIPopupProfileAppleLogoutBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    Quillamor::API::ForgetTheLogin();
    CloseAllPopups();
    Quillamor::API::GoBackToMainView();
}

}  // namespace Quillamor::Events
