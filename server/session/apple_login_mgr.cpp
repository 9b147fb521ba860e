#include "server/session/apple_login_mgr.h"

#include "core/framework/provided.h"
#include "platform/engine/game_object.h"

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

void AppleLoginMgr::Fields(quill::engine::FieldVisitor& v) { v("siwa", siwa); }

}  // namespace Quillamor::Mgrs
