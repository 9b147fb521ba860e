#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/debug/debug_msg_category.h"
#include "platform/engine/handles.h"
#include "server/requests/tasks/task_uc_api.h"
#include "server/ties/identity_login_chains.h"

namespace Quillamor::Task {

// What the sign-in step before a bind produced: the identity's name and token.
struct SignedInIdentity {
    std::string name;
    std::string token;
};

// What tells the Facebook bind from the Apple bind: where it reads the signed-in identity, the
// login flow it starts, and its texts.
struct BindIdentity {
    std::optional<SignedInIdentity> (*signedIn)();  // null while the scene has no sign-in of it
    void (Quillamor::API::IIdentityLoginChains::*startLoginChain)();
    Quillamor::Mgrs::DebugMsgCategory category;  // of "Bind Success" and "Bind Fail"
    std::string_view identityName;               // in log lines
    std::string_view alreadyRegistered;          // the warning of code "2101"
    std::string_view alertTitle;
    std::string_view alertContent;
    std::string_view loginLog;  // when the player chooses the other account
};

// Writes the identity the sign-in step has just produced into the bind template, whatever an
// earlier call left there; false (logged) when there is no token to send.
bool WriteSignedInIdentity(const BindIdentity& identity, std::string& nickname, std::string& idToken);
// The identity is tied to the account: every popup closes and the login flow of that identity
// starts.
void BindSucceeded(const BindIdentity& identity);
// Code "2101" (the identity is tied to another account) asks the player whether to go on with that
// account; any other failure logs "Bind Fail" and runs the caller's clean-up.
void BindFailed(const BindIdentity& identity, std::string_view code, CB onFailCleanUp);

// Ties the identity of the sign-in step before it to the signed-in guest account, once (no
// retry). The unit ends when the bind has succeeded or failed; either way the queue goes on.
template <class T, class Request, APITemplateSlot TemplateSlot, const BindIdentity& kIdentity>
class TaskUC_APIPutUpdatePlayerBind : public GenericTask<T> {
public:
    quill::engine::Ref<Request> _apiInstance;
    CB _onFailCleanUpCB;  // run when the bind fails, and after "Cancel" on the alert of code "2101"

    void OnStart() override {
        Task::OnStart();
        Request* on = UnitTemplate<Request>(TemplateSlot);
        if (on != nullptr && !WriteSignedInIdentity(kIdentity, on->_nickname, on->_idToken)) {
            OnFail();
            this->OnEnd();
            return;
        }
        auto record = UnitCallRecord(*this, Retry::Off);
        record->_successCB += quill::engine::Callback<>::Method(this, &TaskUC_APIPutUpdatePlayerBind::OnSuccess);
        record->_failCB += quill::engine::Callback<>::Method(this, &TaskUC_APIPutUpdatePlayerBind::OnFail);
        record->_failCB += quill::engine::Callback<>::Method<Task>(this, &Task::OnEnd);
        _apiInstance = SendUnitCall(*this, on, std::move(record));
        Task::OnUpdate();
    }

    void OnSuccess() {
        BindSucceeded(kIdentity);
        this->OnEnd();
    }

    void OnFail() {
        const Request* call = _apiInstance.Get();
        BindFailed(kIdentity, call != nullptr ? std::string_view(call->_errorResponse->code) : std::string_view(),
                   _onFailCleanUpCB);
    }
};

}  // namespace Quillamor::Task
