#pragma once

#include <string>

#include "platform/engine/delegate.h"

namespace quill::sdk {

// The signed-in Apple user. `identityToken` is a credential: it goes to the game server and never
// to a log.
struct AppleUserInfo {
    std::string userId;
    std::string displayName;
    std::string identityToken;
};

// An error text (a cancelled sign-in included, with `cancelled` set), or the user.
struct AppleSignInResult {
    std::string error;
    bool cancelled = false;
    AppleUserInfo userInfo;
};

// Sign in with Apple. The result arrives in the Deliveries phase of a later frame.
class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;
    virtual void Login(engine::Callback<const AppleSignInResult&> onResult) = 0;
};

}  // namespace quill::sdk
