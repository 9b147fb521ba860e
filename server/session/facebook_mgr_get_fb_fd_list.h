#pragma once

#include "platform/engine/delegate.h"
#include "platform/sdk/facebook_sdk.h"
#include "server/session/facebook_mgr_base_handler.h"
#include "server/ties/facebook_friend_list.h"

namespace Quillamor::Mgrs {

// The friend request, Graph "/me/friends", for the player store's friend list.
class FacebookMgr_GetFBFdList : public FacebookMgr_BaseHandler, public IFacebookFriendList {
    QUILL_COMPONENT(FacebookMgr_GetFBFdList)
public:
    bool IsLoggedIn() const override;
    // Sends the request; `onResult` is called once with its result. An answer that brings no
    // list (an error, a cancel, an empty text) comes with its `error` set. Each request keeps its
    // own callback.
    void GetFBFdList(quill::engine::Callback<const quill::sdk::FacebookGraphResult&> onResult) override;

protected:
    void Awake() override;
};

}  // namespace Quillamor::Mgrs
