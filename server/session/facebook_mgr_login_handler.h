#pragma once

#include <string>
#include <vector>

#include "core/framework/callbacks.h"
#include "core/ties/facebook_bind_flow.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/routine.h"
#include "platform/sdk/facebook_sdk.h"
#include "server/session/facebook_mgr_base_handler.h"

namespace Quillamor::Mgrs {

// The Facebook sign-in: the SDK's login dialog (unless the player is still logged in), then the
// user request. The saved login mode follows the dialog's result.
class FacebookMgr_LoginHandler : public FacebookMgr_BaseHandler, public IFacebookBindFlow {
    QUILL_COMPONENT(FacebookMgr_LoginHandler)
public:
    std::vector<std::string> perms{"public_profile", "email", "user_friends"};
    // How long (real seconds) a sign-in asked for before the SDK has finished initialising waits
    // for it before it gives up.
    float initialisationWaitLimit = 10.0f;

    // Ends through exactly one of the two: `successCB` once the user is stored, `terminateCB`
    // when the dialog is cancelled or fails, the user request fails, or the SDK does not finish
    // initialising in time. Each sign-in keeps its own two callbacks, so a second one asked for
    // before the first has ended leaves the first one's in place.
    void Login(CB terminateCB, CB successCB);
    // Queues "On Click FB bind Btn": the Facebook sign-in, then the bind of the signed-in
    // Facebook user to the current account.
    void Reconnect(CB failCB);
    // The bind button's form of that flow, which refreshes the player afterwards.
    void QueueBindButtonFlow(CB releaseLock, CB onBound) override;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    quill::engine::Routine LoginOnceInitialised(CB terminateCB, CB successCB);
    bool InitialisationPending() const;
    void LoginNow(CB terminateCB, CB successCB);
    void OnLoginResult(const quill::sdk::FacebookLoginResult* result, CB terminateCB, CB successCB);
    void RequestUser(CB terminateCB, CB successCB);
};

}  // namespace Quillamor::Mgrs
