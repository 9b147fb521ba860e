#include "server/session/facebook_mgr_get_fb_user_info_handler.h"

#include <optional>
#include <string>

#include "core/debug/game_log.h"
#include "platform/data/json.h"
#include "platform/sdk/graph_path.h"
#include "server/session/facebook_mgr.h"

namespace Quillamor::Mgrs {

namespace {

using quill::data::Json;
using FBUserInfo = FacebookMgr::FBUserInfo;

std::string TextMember(const Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return {};
    return member->is_string() ? member->get<std::string>() : quill::data::WriteJson(*member);
}

FacebookMgr::FBUserInfo_FriendInfo ReadFriends(const Json& friends) {
    FacebookMgr::FBUserInfo_FriendInfo info;
    const auto data = friends.find("data");
    if (data != friends.end() && data->is_array())
        for (const Json& entry : *data) info.data.push_back(quill::data::WriteJson(entry));
    const auto summary = friends.find("summary");
    if (summary != friends.end() && summary->is_object()) info.summary.total_count = TextMember(*summary, "total_count");
    return info;
}

// The user the answer names, or the reason there is none.
std::optional<FBUserInfo> ReadUser(const Json& answer, const std::string& accessToken, std::string& problem) {
    const std::string id = answer.is_object() ? TextMember(answer, "id") : std::string();
    if (!answer.is_object()) problem = "the answer is not an object";
    else if (!quill::sdk::IsFacebookUserId(id)) problem = "the answer has no Facebook id of digits";
    else if (accessToken.empty()) problem = "there is no access token";
    if (!problem.empty()) return std::nullopt;
    FBUserInfo user;
    user.id = id;
    user.name = TextMember(answer, "name");
    user.email = TextMember(answer, "email");
    const auto friends = answer.find("friends");
    if (friends != answer.end() && friends->is_object()) user.friends = ReadFriends(*friends);
    user.accessToken = accessToken;
    user.profilePicUrl = std::string(FacebookMgr_GetFBUserInfoHandler::kPictureHost) + "/" + user.id + "/picture?type=large";
    return user;
}

}  // namespace

void FacebookMgr_GetFBUserInfoHandler::GetFBUserInfo(CB cb, CB onFailed) {
    quill::sdk::FacebookSdk* sdk = Sdk();
    if (sdk == nullptr) return onFailed();
    GameLog(DebugMsgCategory::Facebook, "GetFBUserInfo");
    sdk->GraphGet(kUserPath, quill::engine::Callback<const quill::sdk::FacebookGraphResult&>::Bound(
                                 this, [this, cb, onFailed](const quill::sdk::FacebookGraphResult& result) mutable {
                                     HandleResult(&result);
                                     OnUserAnswered(result, cb, onFailed);
                                 }));
}

void FacebookMgr_GetFBUserInfoHandler::HandleResult(const quill::sdk::FacebookGraphResult* result) {
    FacebookMgr_BaseHandler::HandleResult(result);
    if (result != nullptr) GameLog(DebugMsgCategory::Facebook, "GetFBUserInfoCB: " + ForLog(result->rawResult));
}

void FacebookMgr_GetFBUserInfoHandler::OnUserAnswered(const quill::sdk::FacebookGraphResult& result, CB cb, CB onFailed) {
    auto fail = [&](const std::string& problem) {
        GameLogError(DebugMsgCategory::Facebook, "GetFBUserInfoCB - " + problem);
        onFailed();
    };
    if (std::string problem = GraphResultProblem(result); !problem.empty()) return fail(problem);
    auto answer = quill::data::ParseJson(result.rawResult);
    if (!answer.ok()) return fail(answer.error());
    FacebookMgr* mgr = FacebookMgr::instance();
    if (mgr == nullptr) return fail("no Facebook manager to keep the user");
    quill::sdk::FacebookSdk* sdk = Sdk();
    const auto token = sdk != nullptr ? sdk->CurrentAccessToken() : std::nullopt;
    std::string problem;
    auto user = ReadUser(*answer, token ? token->tokenString : std::string(), problem);
    if (!user) return fail(problem);
    if (answer->contains("friends")) GameLog(DebugMsgCategory::Facebook, "Friend to string: " + ForLog(quill::data::WriteJson((*answer)["friends"])));
    mgr->_fbLoginData = std::move(*user);
    cb();
}

}  // namespace Quillamor::Mgrs
