#include "server/session/facebook_mgr_inviting_handler.h"

#include <memory>

#include "core/debug/game_log.h"
#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "server/api/api_mgr.h"
#include "server/requests/social/api_post_fb_friend_invite.h"
#include "server/session/facebook_mgr.h"

namespace Quillamor::Mgrs {
namespace {

// The caller hears the first answer only: a request's failure and a late success never reach it
// twice.
CBWithBool Once(CBWithBool callback) {
    auto answered = std::make_shared<bool>(false);
    CBWithBool once;
    once += [answered, callback](bool accepted) mutable {
        if (*answered) return;
        *answered = true;
        if (callback) callback(accepted);
    };
    return once;
}

}  // namespace

void FacebookMgr_InvitingHandler::FacebookGameRequest(CBWithBool callback) {
    callback = Once(std::move(callback));
    GameLogError(DebugMsgCategory::Facebook, "Try to send app request");
    quill::sdk::FacebookSdk* sdk = Sdk();
    if (sdk == nullptr) return callback(false);
    if (!sdk->IsInitialized())
        if (FacebookMgr* mgr = FacebookMgr::instance()) mgr->EnsureInitialised();
    sdk->AppRequest({.message = "Hey! Come and play this awesome game!", .title = "Game Invitation"},
                    quill::engine::Callback<const quill::sdk::FacebookAppRequestResult&>::Bound(
                        this, [this, callback](const quill::sdk::FacebookAppRequestResult& result) { getResult(result, callback); }));
}

void FacebookMgr_InvitingHandler::getResult(const quill::sdk::FacebookAppRequestResult& result, CBWithBool callback) {
    const std::string raw = ForLog(result.rawResult);
    quill::engine::Console::Info(raw);
    GameLogError(DebugMsgCategory::Facebook, "@@@@@@ " + raw);
    if (!result.error.empty()) {
        GameLogError(DebugMsgCategory::Facebook, "Error " + result.error);
        return callback(false);
    }
    if (result.cancelled) {
        GameLog(DebugMsgCategory::Facebook, "取消");
        return callback(false);
    }
    if (result.rawResult.empty()) {
        GameLog(DebugMsgCategory::Facebook, "Empty Response");
        return callback(false);
    }
    GameLog(DebugMsgCategory::Facebook, "Success Response: " + raw);
    if (result.recipients.empty()) return callback(false);
    GameLog(DebugMsgCategory::Facebook, "Request ID: " + result.requestId);
    GameLog(DebugMsgCategory::Facebook, "To: " + quill::data::WriteJson(quill::data::OrderedJson(result.recipients)));
    ReportInvited({.fbIdList = result.recipients}, std::move(callback));
}

void FacebookMgr_InvitingHandler::ReportInvited(const FriendIDList& invited, CBWithBool callback) {
    GameLog(DebugMsgCategory::ServerAPI, "Try to get reward of Friend Invite (" + std::to_string(invited.fbIdList.size()) + ")");
    auto* mgr = APIMgr::instance();
    auto* api = mgr != nullptr ? Quillamor::API::APIPostFBFriendInvite::Template(mgr->_apiMethods._apiFacebookFriendInvite) : nullptr;
    if (api == nullptr) {
        GameLogError(DebugMsgCategory::ServerAPI, "There is no friend invitation request");
        return callback(false);
    }
    auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    request->_isFailNRetry = false;
    request->data = Quillamor::API::FriendInviteData(invited.fbIdList);
    request->_successCB += [callback]() mutable { callback(true); };
    request->_failCB += [callback]() mutable { callback(false); };
    request->_cancelCB += [callback]() mutable { callback(false); };
    if (Quillamor::API::APIPostFBFriendInvite::PrepareAPI(api, std::move(request)) == nullptr) callback(false);
}

}  // namespace Quillamor::Mgrs
