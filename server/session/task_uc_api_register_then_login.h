#pragma once

#include "server/requests/tasks/task_uc_api.h"

namespace Quillamor::Task {

// Signs in with one identity: registers it first (once, no retry), then logs in with it in retry
// mode whatever the registration said, since a returning player's registration is refused because
// the account exists. The unit ends when the login has succeeded; the requests read the identity
// themselves and the login reply opens the session.
template <class T, class Register, APITemplateSlot RegisterSlot, class Login, APITemplateSlot LoginSlot>
class TaskUC_APIRegisterThenLogin : public GenericTask<T> {
public:
    void OnStart() override {
        Task::OnStart();
        auto record = UnitCallRecord(*this, Retry::Off);
        record->_successCB += quill::engine::Callback<>::Method(this, &TaskUC_APIRegisterThenLogin::OnRegisterSuccess);
        record->_failCB += quill::engine::Callback<>::Method(this, &TaskUC_APIRegisterThenLogin::OnRegisterFail);
        SendUnitCall(*this, UnitTemplate<Register>(RegisterSlot), std::move(record));
        Task::OnUpdate();
    }

    void OnRegisterSuccess() { LogIn(); }
    void OnRegisterFail() { LogIn(); }

private:
    void LogIn() {
        auto record = UnitCallRecord(*this, Retry::On);
        record->_successCB += quill::engine::Callback<>::Method<Task>(this, &Task::OnEnd);
        SendUnitCall(*this, UnitTemplate<Login>(LoginSlot), std::move(record));
    }
};

}  // namespace Quillamor::Task
