#include "server/session/sign_in_with_apple.h"

#include "server/session/identity_sdks.h"

namespace Quillamor::Mgrs {

void SignInWithApple::Login(quill::engine::Callback<const quill::sdk::AppleSignInResult&> onLogin) {
    quill::sdk::AppleSignIn* apple = IdentitySdks::Of(world()).apple();
    if (apple == nullptr) return onLogin({.error = "Sign in with Apple is not available on this device"});
    apple->Login(std::move(onLogin));
}

}  // namespace Quillamor::Mgrs
