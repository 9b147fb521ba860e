#include "server/session/facebook_mgr_login_handler.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/save/login_status_setting.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/session/bind_flow.h"
#include "server/session/facebook_mgr.h"
#include "server/session/identity_sdks.h"
#include "server/session/task_uc_api_bind_units.h"
#include "server/session/task_uc_fb_get_player_info.h"

namespace Quillamor::Mgrs {

namespace {

using LoginMode = LoginStatusSetting::LoginMode;

constexpr const char* kBindFlow = "On Click FB bind Btn";
constexpr const char* kSignInStep = "Task FBGetPlayerInfo";
constexpr const char* kBindStep = "Task APIPutUpdatePlayerBindFBAcc";

void ChangeSavedMode(LoginMode mode) { LoginStatusSetting::instance()->changeMode(mode); }

}  // namespace

void FacebookMgr_LoginHandler::Awake() { Quillamor::Frameworks::Provide<IFacebookBindFlow>(this); }

void FacebookMgr_LoginHandler::Reconnect(CB failCB) {
    Quillamor::Task::QueueBindFlow<Quillamor::Task::TaskUC_FBGetPlayerInfo, Quillamor::Task::TaskUC_APIPutUpdatePlayerBindFBAcc>(
        kBindFlow, kSignInStep, kBindStep, std::move(failCB));
}

void FacebookMgr_LoginHandler::QueueBindButtonFlow(CB releaseLock, CB onBound) {
    using namespace Quillamor::Task;
    TaskQueue* queue = BindFlowQueue<TaskUC_FBGetPlayerInfo, TaskUC_APIPutUpdatePlayerBindFBAcc>(kBindFlow, kSignInStep, kBindStep,
                                                                                                std::move(releaseLock));
    if (queue == nullptr) return;
    queue->AddtoQueue(TaskUC_APIGetPlayerInfo::CreateSequentialTask("Task APIGetPlayerInfo"), {}, -1);
    queue->AddtoQueue(TaskUC_APIGetPlayerProfile::CreateSequentialTask("Task APIGetPlayerProfile"), {}, -1);
    TaskUC_Carrier* unlock = TaskUC_Carrier::CreateSequentialTask("Task Carrier - unlock btn");
    unlock->_cb = std::move(onBound);
    queue->AddtoQueue(unlock, {}, -1);
    TaskMgr::instance()->CreateSequentialTask(queue);
}

void FacebookMgr_LoginHandler::Login(CB terminateCB, CB successCB) {
    quill::sdk::FacebookSdk* sdk = Sdk();
    if (sdk == nullptr) return terminateCB();
    if (sdk->IsInitialized()) return LoginNow(terminateCB, successCB);
    GameLog(DebugMsgCategory::Facebook, "The Facebook SDK is not initialised yet; the sign-in waits for it");
    StartRoutine(LoginOnceInitialised(std::move(terminateCB), std::move(successCB)));
}

quill::engine::Routine FacebookMgr_LoginHandler::LoginOnceInitialised(CB terminateCB, CB successCB) {
    const double deadline = world().clock().unscaledTime + initialisationWaitLimit;
    while (InitialisationPending() && world().clock().unscaledTime < deadline) co_await quill::engine::NextFrame{};
    const quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    if (sdk != nullptr && sdk->IsInitialized()) {
        LoginNow(terminateCB, successCB);
        co_return;
    }
    GameLogError(DebugMsgCategory::Facebook, "The Facebook SDK did not finish initialising; the sign-in is given up");
    terminateCB();
}

bool FacebookMgr_LoginHandler::InitialisationPending() const {
    const quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    const FacebookMgr* mgr = FacebookMgr::instance();
    return sdk != nullptr && !sdk->IsInitialized() && (mgr == nullptr || !mgr->InitialisationFailed());
}

void FacebookMgr_LoginHandler::LoginNow(CB terminateCB, CB successCB) {
    quill::sdk::FacebookSdk* sdk = Sdk();
    if (sdk == nullptr) return terminateCB();
    sdk->ActivateApp();
    if (sdk->IsLoggedIn()) {
        GameLog(DebugMsgCategory::Facebook, "IsLoggedIn");
        return RequestUser(terminateCB, successCB);
    }
    GameLog(DebugMsgCategory::Facebook, "Is Not LoggedIn");
    sdk->LogInWithReadPermissions(perms, quill::engine::Callback<const quill::sdk::FacebookLoginResult*>::Bound(
                                             this, [this, terminateCB, successCB](const quill::sdk::FacebookLoginResult* result) mutable {
                                                 OnLoginResult(result, terminateCB, successCB);
                                             }));
}

void FacebookMgr_LoginHandler::OnLoginResult(const quill::sdk::FacebookLoginResult* result, CB terminateCB, CB successCB) {
    GameLog(DebugMsgCategory::Facebook, "LogInWithReadPermissionsCB");
    if (result == nullptr) {
        GameLogError(DebugMsgCategory::Facebook, "LogInWithReadPermissionsCB - RESULT NULL");
        return terminateCB();
    }
    // A result that claims success without a token cannot sign anyone in: it counts as an error.
    const bool tokenless = result->error.empty() && !result->cancelled && !result->rawResult.empty() && !result->accessToken;
    if (!result->error.empty() || tokenless) {
        GameLogError(DebugMsgCategory::Facebook, "Error " + (tokenless ? std::string("no access token in the result") : result->error));
    } else if (result->cancelled) {
        GameLog(DebugMsgCategory::Facebook, "登入取消");
    } else if (result->rawResult.empty()) {
        GameLog(DebugMsgCategory::Facebook, "Empty Response");
    } else {
        GameLog(DebugMsgCategory::Facebook, "Success Response: " + ForLog(result->rawResult));
        ChangeSavedMode(LoginMode::Facebook);
        return RequestUser(terminateCB, successCB);
    }
    terminateCB();
    ChangeSavedMode(LoginMode::Unknown);
}

void FacebookMgr_LoginHandler::RequestUser(CB terminateCB, CB successCB) {
    FacebookMgr* mgr = FacebookMgr::instance();
    FacebookMgr_GetFBUserInfoHandler* user = mgr != nullptr ? mgr->_getFBUserInfoHandler.Get() : nullptr;
    if (user == nullptr) {
        GameLogError(DebugMsgCategory::Facebook, "No user-request handler (_getFBUserInfoHandler) to fetch the Facebook user");
        return terminateCB();
    }
    user->GetFBUserInfo(successCB, terminateCB);
}

void FacebookMgr_LoginHandler::Fields(quill::engine::FieldVisitor& v) {
    v("perms", perms);
    v("initialisationWaitLimit", initialisationWaitLimit);
}

}  // namespace Quillamor::Mgrs
