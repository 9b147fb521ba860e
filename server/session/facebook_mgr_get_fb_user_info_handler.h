#pragma once

#include "core/framework/callbacks.h"
#include "platform/sdk/facebook_sdk.h"
#include "server/session/facebook_mgr_base_handler.h"

namespace Quillamor::Mgrs {

// The user request: Graph "/me?fields=name,email,friends", whose answer becomes the Facebook
// manager's signed-in user.
class FacebookMgr_GetFBUserInfoHandler : public FacebookMgr_BaseHandler {
    QUILL_COMPONENT(FacebookMgr_GetFBUserInfoHandler)
public:
    static constexpr const char* kUserPath = "/me?fields=name,email,friends";
    // Where a user's picture is served; the id and "/picture?type=large" follow.
    static constexpr const char* kPictureHost = "https://graph.facebook.com";

    // Sends the request. Exactly one of the two is called once it has answered: `cb` after the
    // user is stored, `onFailed` when the answer brings no usable user (an error, a cancel, an
    // empty or unreadable answer, an id that is not a Facebook id, no access token). Each request
    // keeps its own callbacks, so a second one does not take the first one's away.
    void GetFBUserInfo(CB cb, CB onFailed);

    // The base log, then the answer itself (redacted).
    void HandleResult(const quill::sdk::FacebookGraphResult* result) override;

private:
    void OnUserAnswered(const quill::sdk::FacebookGraphResult& result, CB cb, CB onFailed);
};

}  // namespace Quillamor::Mgrs
