#include "server/api/network_lost_sign_out.h"

#include "core/framework/provided.h"
#include "core/save/login_status_setting.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_go_to_ui.h"
#include "server/api/api_mgr.h"
#include "platform/engine/console.h"
#include "server/ties/sign_out_ties.h"

namespace Quillamor::API {

void GoBackToMainView() {
    Quillamor::Task::TaskMgr* taskMgr = Quillamor::Task::TaskMgr::instance();
    if (taskMgr == nullptr) {
        quill::engine::Console::Warning("Sign-out: no task manager in this scene to go back to the main view");
        return;
    }
    auto* goToMain = Quillamor::Task::TaskUC_GoToUI::CreateSequentialTask("Task Go To UI");
    goToMain->_goToUIType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::UIMain;
    Quillamor::Task::TaskQueue* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("On Click FB logout Btn");
    queue->AddtoQueue(goToMain, {}, -1);
    taskMgr->CreateSequentialTask(queue);
}

void ForgetTheLogin() {
    if (auto setting = LoginStatusSetting::instance()) setting->changeMode(LoginStatusSetting::LoginMode::Unknown);
    if (auto* api = Quillamor::Mgrs::APIMgr::instance()) api->ForgetSessionTokens();
}

void SignOutAfterNetworkLost() {
    ForgetTheLogin();
    if (auto* facebook = Quillamor::Frameworks::Provided<IFacebookLogOut>()) {
        facebook->LogOutFacebook();
    } else {
        quill::engine::Console::Warning("Network Lost cancel: no Facebook log-out in this scene");
    }
    GoBackToMainView();
}

}  // namespace Quillamor::API
