#include "server/session/task_uc_api_bind_account.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/console.h"
#include "server/requests/session/bind_request.h"
#include "server/requests/session/identity.h"

namespace Quillamor::Task {
namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using ButtonType = Quillamor::Events::EventGameButton::ButtonType;
using AlertInfo = Quillamor::Data::UIPopups::DataUIPopupAlertInfo;

Quillamor::Mgrs::UIMgr_UIPopupHandler* Popups() {
    Quillamor::Mgrs::UIMgr* uiMgr = Quillamor::Mgrs::UIMgr::instance();
    return uiMgr != nullptr ? uiMgr->_uiPopupHandler.Get() : nullptr;
}

void CloseAllPopups() {
    if (auto* popups = Popups()) popups->closeAllPopup();
}

void StartLoginChain(const BindIdentity& identity) {
    auto* chains = Quillamor::Frameworks::Provided<Quillamor::API::IIdentityLoginChains>();
    if (chains == nullptr) {
        quill::engine::Console::Warning("No " + std::string(identity.identityName) + " login flow in this scene to start");
        return;
    }
    (chains->*identity.startLoginChain)();
}

// "Connect": the player goes on with the account the identity is tied to. "Cancel" keeps the
// player as they were, and the caller's clean-up runs, so the control that started the bind
// (the bind button's lock) is released instead of staying locked for good.
void OnAlreadyLinkedAlertClosed(const BindIdentity& identity, ButtonType pressed, CB& onFailCleanUp) {
    if (pressed != ButtonType::confirm) return onFailCleanUp();
    Quillamor::Mgrs::GameLog(DebugMsgCategory::Facebook, identity.loginLog);
    CloseAllPopups();
    StartLoginChain(identity);
}

void OpenAlreadyLinkedAlert(const BindIdentity& identity, CB onFailCleanUp) {
    auto* popups = Popups();
    if (popups == nullptr) {
        quill::engine::Console::Error("No popup handler in this scene to offer the other account");
        return onFailCleanUp();
    }
    const quill::engine::Color black{0, 0, 0, 1};
    auto alert = std::make_shared<AlertInfo>();
    alert->_displayType = AlertInfo::DisplayType::SysMsg;
    alert->_mode = AlertInfo::ButtonMode::YesNo;
    alert->_title = identity.alertTitle;
    alert->_content = identity.alertContent;
    alert->btnDataList = std::vector<AlertInfo::ButtonData>{{"Cancel", black, nullptr, ButtonType::cancel},
                                                            {"Connect", black, nullptr, ButtonType::confirm}};
    const BindIdentity* kept = &identity;  // a constant of static storage
    alert->onClosed = [kept, onFailCleanUp](ButtonType pressed) mutable { OnAlreadyLinkedAlertClosed(*kept, pressed, onFailCleanUp); };
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::Alert, CB{}, alert, 0, true, false);
}

}  // namespace

bool WriteSignedInIdentity(const BindIdentity& identity, std::string& nickname, std::string& idToken) {
    std::optional<SignedInIdentity> signedIn = identity.signedIn();
    if (!signedIn || signedIn->token.empty()) {
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameSystem,
                                        "No signed-in " + std::string(identity.identityName) + " token: the bind is not sent");
        return false;
    }
    nickname = std::move(signedIn->name);
    idToken = std::move(signedIn->token);
    return true;
}

void BindSucceeded(const BindIdentity& identity) {
    Quillamor::Mgrs::GameLogError(identity.category, "Bind Success");
    CloseAllPopups();
    StartLoginChain(identity);
}

void BindFailed(const BindIdentity& identity, std::string_view code, CB onFailCleanUp) {
    if (code == Quillamor::API::kBindIdentityLinkedElsewhere) {
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameSystem, identity.alreadyRegistered);
        OpenAlreadyLinkedAlert(identity, std::move(onFailCleanUp));
        return;
    }
    Quillamor::Mgrs::GameLogError(identity.category, "Bind Fail");
    onFailCleanUp();
}

}  // namespace Quillamor::Task
