#pragma once

// Provided by the login screen (Frameworks::Provide): starts the login flow of an identity the
// player has just signed in with, queued behind the flow that is running, so that the game goes on
// with the account of that identity. Read by the account-bind units.
namespace Quillamor::API {

class IIdentityLoginChains {
public:
    virtual ~IIdentityLoginChains() = default;
    virtual void StartFacebookLoginChain() = 0;
    virtual void StartAppleLoginChain() = 0;
};

}  // namespace Quillamor::API
