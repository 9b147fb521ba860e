#include "server/api/network_lost_sign_out.h"

#include "core/framework/provided.h"
#include "core/save/login_status_setting.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "platform/engine/console.h"
#include "server/ties/sign_out_ties.h"

namespace Quillamor::API {

void SignOutAfterNetworkLost() {
    if (auto setting = LoginStatusSetting::instance()) setting->changeMode(LoginStatusSetting::LoginMode::Unknown);
    if (auto* facebook = Quillamor::Frameworks::Provided<IFacebookLogOut>()) {
        facebook->LogOutFacebook();
    } else {
        quill::engine::Console::Warning("Network Lost cancel: no Facebook log-out in this scene");
    }
    auto* taskSource = Quillamor::Frameworks::Provided<IGoToMainViewTaskSource>();
    Quillamor::Task::TaskMgr* taskMgr = Quillamor::Task::TaskMgr::instance();
    if (taskSource == nullptr || taskMgr == nullptr) {
        quill::engine::Console::Warning("Network Lost cancel: no way back to the main view in this scene");
        return;
    }
    Quillamor::Task::TaskQueue* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("On Click FB logout Btn");
    queue->AddtoQueue(taskSource->CreateGoToMainViewTask(), {}, -1);
    taskMgr->CreateSequentialTask(queue);
}

}  // namespace Quillamor::API
