#pragma once

#include <string>

#include "core/framework/callbacks.h"
#include "core/framework/singleton.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/sdk/apple_sign_in.h"
#include "server/session/sign_in_with_apple.h"
#include "server/ties/identity_sources.h"

namespace Quillamor::Mgrs {

// The Apple side of the session: the Sign in with Apple component and the signed-in Apple user.
class AppleLoginMgr : public Quillamor::Frameworks::Singleton<AppleLoginMgr>, public Quillamor::API::IAppleUserSource {
    QUILL_COMPONENT(AppleLoginMgr)
public:
    quill::engine::Ref<SignInWithApple> siwa;
    // Written by the Apple sign-in step. `identityToken` is a credential and never logged.
    quill::sdk::AppleUserInfo appleUserInfo;

    // Queues "On Click Apple bind Btn": the Apple sign-in, then the bind of the signed-in Apple
    // user to the current account; `failCB` runs once when the sign-in fails or is cancelled (the
    // bind is then never sent) or the bind is refused.
    void Reconnect(CB failCB);

    std::string AppleIdentityToken() const override { return appleUserInfo.identityToken; }
    std::string AppleDisplayName() const override { return appleUserInfo.displayName; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    // Takes the Sign in with Apple component of this object when `siwa` is unset, adding one
    // when there is none.
    void Start() override;
};

}  // namespace Quillamor::Mgrs
