#include "server/session/task_uc_apple_login_get_player_info.h"

#include "core/debug/game_log.h"
#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "server/session/apple_login_mgr.h"

namespace Quillamor::Task {

namespace {

// The user as a log line may show it: without the identity token.
std::string UserForLog(const quill::sdk::AppleUserInfo& user) {
    return quill::data::WriteJson(quill::data::OrderedJson{{"userId", user.userId}, {"displayName", user.displayName}});
}

}  // namespace

void TaskUC_AppleLoginGetPlayerInfo::OnStart() {
    Task::OnStart();
    Quillamor::Mgrs::AppleLoginMgr* mgr = Quillamor::Mgrs::AppleLoginMgr::instance();
    if (mgr == nullptr || !mgr->siwa) {
        OnLogin({.error = "No Sign in with Apple component to sign in with"});
    } else {
        mgr->siwa->Login(quill::engine::Callback<const quill::sdk::AppleSignInResult&>::Method(this, &TaskUC_AppleLoginGetPlayerInfo::OnLogin));
    }
    Task::OnUpdate();
}

void TaskUC_AppleLoginGetPlayerInfo::OnLogin(const quill::sdk::AppleSignInResult& args) {
    quill::engine::Console::Info("Sign in with Apple login has completed.");
    Quillamor::Mgrs::AppleLoginMgr* mgr = Quillamor::Mgrs::AppleLoginMgr::instance();
    if (args.error.empty() && mgr != nullptr) {
        mgr->appleUserInfo = args.userInfo;
        Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "Apple Logged in: " + UserForLog(args.userInfo));
        return OnEnd();
    }
    Task::OnTerminate();
    if (_onFailCleanUpCB) quill::engine::Console::Error("Apple Login Fial: " + (args.error.empty() ? std::string("no Apple login manager") : args.error));
}

void TaskUC_AppleLoginGetPlayerInfo::OnTerminate() {
    Task::OnTerminate();
    if (_onFailCleanUpCB) _onFailCleanUpCB();
}

}  // namespace Quillamor::Task
