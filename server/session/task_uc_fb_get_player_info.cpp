#include "server/session/task_uc_fb_get_player_info.h"

#include "core/debug/game_log.h"
#include "server/session/facebook_mgr.h"

namespace Quillamor::Task {

void TaskUC_FBGetPlayerInfo::OnStart() {
    Task::OnStart();
    Quillamor::Mgrs::FacebookMgr* mgr = Quillamor::Mgrs::FacebookMgr::instance();
    Quillamor::Mgrs::FacebookMgr_LoginHandler* login = mgr != nullptr ? mgr->_fbLoginHandler.Get() : nullptr;
    if (login == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::Facebook, "No Facebook login handler to sign in with");
        Task::OnTerminate();
    } else {
        // Terminating only marks the step; the queue handler then aborts the queue and calls
        // OnTerminate, where the clean-up runs once.
        login->Login(quill::engine::Callback<>::Bound(this, [this] { Task::OnTerminate(); }),
                     quill::engine::Callback<>::Bound(this, [this] { OnEnd(); }));
    }
    Task::OnUpdate();
}

void TaskUC_FBGetPlayerInfo::OnTerminate() {
    Task::OnTerminate();
    if (_onFailCleanUpCB) _onFailCleanUpCB();
}

}  // namespace Quillamor::Task
