#pragma once

#include "platform/engine/world.h"
#include "platform/sdk/apple_sign_in.h"
#include "platform/sdk/facebook_sdk.h"

namespace Quillamor {

// The Facebook SDK and Sign in with Apple the session's managers sign in with: one pair per world
// (`IdentitySdks::Of(world)`). Start-up (or a test) hands them over with Use, and clears them with
// Clear before they go; a service not handed over reads null.
class IdentitySdks {
public:
    static IdentitySdks& Of(quill::engine::World& world) { return world.Service<IdentitySdks>(); }

    void Use(quill::sdk::FacebookSdk* facebook) { _facebook = facebook; }
    void Use(quill::sdk::AppleSignIn* apple) { _apple = apple; }
    void Clear() { _facebook = nullptr, _apple = nullptr; }
    quill::sdk::FacebookSdk* facebook() const { return _facebook; }
    quill::sdk::AppleSignIn* apple() const { return _apple; }

private:
    quill::sdk::FacebookSdk* _facebook = nullptr;
    quill::sdk::AppleSignIn* _apple = nullptr;
};

}  // namespace Quillamor
