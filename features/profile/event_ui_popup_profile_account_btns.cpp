#include "features/profile/event_ui_popup_profile_account_btns.h"

#include <utility>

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

void EventUIPopupProfileBindBtnBase::OnClickButton() {
    EventGameButton::OnClickButton();
    Lock(_btn, true);
    if (!Reconnect(quill::engine::Callback<>::Method(this, &EventUIPopupProfileBindBtnBase::ReleaseLockOnBtn))) ReleaseLockOnBtn();
}

void EventUIPopupProfileBindBtnBase::ReleaseLockOnBtn() { Lock(_btn, false); }

void EventUIPopupProfileBindBtnBase::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_btn", _btn);
}

bool EventUIPopupProfileFBBindBtn::Reconnect(quill::engine::Callback<> onFail) {
    auto* facebook = Quillamor::Mgrs::FacebookMgr::instance();
    if (facebook == nullptr || !facebook->_fbLoginHandler) return false;
    facebook->_fbLoginHandler->Reconnect(std::move(onFail));
    return true;
}

bool EventUIPopupProfileAppleBindBtn::Reconnect(quill::engine::Callback<> onFail) {
    auto* apple = Quillamor::Mgrs::AppleLoginMgr::instance();
    if (apple == nullptr) return false;
    apple->Reconnect(std::move(onFail));
    return true;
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
