#pragma once

#include <string>
#include <vector>

#include "core/framework/callbacks.h"
#include "platform/sdk/facebook_sdk.h"
#include "server/session/facebook_mgr_base_handler.h"

namespace Quillamor::Mgrs {

// The Facebook game invitation: the SDK's app request dialog, then the friends the player picked
// are reported to the game server, which rewards the invitation.
class FacebookMgr_InvitingHandler : public FacebookMgr_BaseHandler {
    QUILL_COMPONENT(FacebookMgr_InvitingHandler)
public:
    // The body of the report: {"fbIdList":[ids...]}.
    struct FriendIDList {
        std::vector<std::string> fbIdList;
    };

    // Opens the invitation dialog. `callback` gets true once the server has accepted the invited
    // friends and false for every other end (no SDK, an error, a cancel, nobody invited, the
    // server refusing). Each invitation keeps its own callback and calls it exactly once, also
    // when another starts before it has ended.
    void FacebookGameRequest(CBWithBool callback);

private:
    void getResult(const quill::sdk::FacebookAppRequestResult& result, CBWithBool callback);
    void ReportInvited(const FriendIDList& invited, CBWithBool callback);
};

}  // namespace Quillamor::Mgrs
