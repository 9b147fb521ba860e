#include "server/session/apple_login_mgr.h"

#include "core/framework/provided.h"
#include "platform/engine/game_object.h"
#include "server/session/bind_flow.h"
#include "server/session/task_uc_api_bind_units.h"
#include "server/session/task_uc_apple_login_get_player_info.h"

namespace Quillamor::Mgrs {

void AppleLoginMgr::Awake() {
    Singleton::Awake();
    if (IsRegistered()) Quillamor::Frameworks::Provide<Quillamor::API::IAppleUserSource>(this);
}

void AppleLoginMgr::Start() {
    if (siwa) return;
    siwa = gameObject()->GetComponent<SignInWithApple>();
    if (!siwa) siwa = gameObject()->AddComponent<SignInWithApple>();
}

void AppleLoginMgr::Reconnect(CB failCB) {
    Quillamor::Task::QueueBindFlow<Quillamor::Task::TaskUC_AppleLoginGetPlayerInfo, Quillamor::Task::TaskUC_APIPutUpdatePlayerBindAppleAcc>(
        "On Click Apple bind Btn", "Task AppleLoginGetPlayerInfo", "Task APIPutUpdatePlayerBindAppleAcc", std::move(failCB));
}

void AppleLoginMgr::Fields(quill::engine::FieldVisitor& v) { v("siwa", siwa); }

}  // namespace Quillamor::Mgrs
