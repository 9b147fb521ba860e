#pragma once

#include "platform/engine/delegate.h"
#include "platform/sdk/facebook_sdk.h"

namespace Quillamor::Mgrs {

// Provided by the Facebook manager (Frameworks::Provide): whether the player is signed in to
// Facebook, and the friend-list request (Graph "/me/friends"), whose result arrives in a later
// frame.
class IFacebookFriendList {
public:
    virtual ~IFacebookFriendList() = default;
    virtual bool IsLoggedIn() const = 0;
    virtual void GetFBFdList(quill::engine::Callback<const quill::sdk::FacebookGraphResult&> onResult) = 0;
};

}  // namespace Quillamor::Mgrs
