#pragma once

#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/sdk/apple_sign_in.h"

namespace Quillamor::Mgrs {

// The Sign in with Apple component of the Apple login manager's object: the world's Apple
// sign-in service as a scene component.
class SignInWithApple : public quill::engine::Component {
    QUILL_COMPONENT(SignInWithApple)
public:
    // Signs in; `onLogin` gets the user or an error (at once when the device has no Apple
    // sign-in).
    void Login(quill::engine::Callback<const quill::sdk::AppleSignInResult&> onLogin);
};

}  // namespace Quillamor::Mgrs
