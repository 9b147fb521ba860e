#include "server/session/facebook_mgr_get_fb_fd_list.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "server/session/facebook_mgr.h"
#include "server/session/identity_sdks.h"

namespace Quillamor::Mgrs {

void FacebookMgr_GetFBFdList::Awake() { Quillamor::Frameworks::Provide<IFacebookFriendList>(this); }

bool FacebookMgr_GetFBFdList::IsLoggedIn() const {
    const quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    return sdk != nullptr && sdk->IsLoggedIn();
}

void FacebookMgr_GetFBFdList::GetFBFdList(quill::engine::Callback<const quill::sdk::FacebookGraphResult&> onResult) {
    quill::sdk::FacebookSdk* sdk = Sdk();
    if (sdk == nullptr) return onResult({.error = "No Facebook SDK on this device"});
    // The request goes at once: before the SDK is initialised it fails, and the caller hears so.
    if (sdk->IsInitialized()) sdk->ActivateApp();
    else if (FacebookMgr* mgr = FacebookMgr::instance()) mgr->EnsureInitialised();
    GameLog(DebugMsgCategory::Facebook, "GetFBFdList");
    sdk->GraphGet("/me/friends", quill::engine::Callback<const quill::sdk::FacebookGraphResult&>::Bound(
                                     this, [this, onResult](const quill::sdk::FacebookGraphResult& result) mutable {
                                         HandleResult(&result);
                                         GameLog(DebugMsgCategory::Facebook, "GeFBFdListCB : " + ForLog(result.rawResult));
                                         quill::sdk::FacebookGraphResult answered = result;
                                         answered.error = GraphResultProblem(result);
                                         onResult(answered);
                                     }));
}

}  // namespace Quillamor::Mgrs
