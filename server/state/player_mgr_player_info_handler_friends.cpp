#include "server/state/player_mgr_player_info_handler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/data/json.h"
#include "server/api/data_api_text.h"
#include "server/state/template_call.h"
#include "server/ties/facebook_friend_list.h"

namespace Quillamor::Mgrs {

namespace {

void LogFriendListProblem(const std::string& problem) {
    GameLogWarning(DebugMsgCategory::Facebook, "The friend list was not taken: " + problem);
}

// Facebook user ids are decimal digits; anything else would go into the profile request's path,
// where it is refused and retried until the player is told the network is lost.
bool IsFacebookId(const quill::data::Json& id) {
    // Must come first: the string reference below may only be taken from a value that holds a
    // string.
    if (!id.is_string()) return false;
    const std::string& text = id.get_ref<const std::string&>();
    // `all_of` is true for an empty range, hence the separate test: "1024" passes, "" and "10a" do
    // not.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void RequestFriendProfile(const std::string& fbId, const CBWithObj& cb) {
    auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    request->_isFailNRetry = true;
    request->data = std::make_shared<Quillamor::Data::API::DataAPIText>(fbId);
    request->_successCBWithData = cb;
    PrepareTemplateCall(&APIMgr::APIMethod::_APIGetFriendInfo, "_APIGetFriendInfo", std::move(request));
}

// A failed or unreadable answer keeps the friends known so far and asks for no profile.
void OnFriendListAnswered(PlayerMgr_PlayerInfoHandler& player, const quill::sdk::FacebookGraphResult& result) {
    if (result.cancelled || !result.error.empty()) return LogFriendListProblem(result.cancelled ? "cancelled" : result.error);
    auto answer = quill::data::ParseJson(result.rawResult);
    if (!answer.ok()) return LogFriendListProblem(answer.error());
    const auto data = answer->is_object() ? answer->find("data") : answer->end();
    if (!answer->is_object() || data == answer->end() || !data->is_array()) return LogFriendListProblem("no \"data\" list");
    std::vector<std::string> ids;
    for (const quill::data::Json& entry : *data) {
        const auto id = entry.is_object() ? entry.find("id") : entry.end();
        if (entry.is_object() && id != entry.end() && IsFacebookId(*id)) ids.push_back(id->get<std::string>());
        else LogFriendListProblem("an entry without a text \"id\" of digits was left out");
    }
    player.FbFriendIDs = std::move(ids);
    for (const std::string& fbId : player.FbFriendIDs) RequestFriendProfile(fbId, player.onUpdateCB);
}

}  // namespace

void PlayerMgr_PlayerInfoHandler::updateFriendList(const CBWithObj& cb) {
    IFacebookFriendList* facebook = Quillamor::Frameworks::Provided<IFacebookFriendList>();
    if (facebook == nullptr || !facebook->IsLoggedIn()) return;
    onUpdateCB = cb;
    // Bound to the store: an answer that comes after the store is gone is dropped.
    facebook->GetFBFdList(quill::engine::Callback<const quill::sdk::FacebookGraphResult&>::Bound(
        this, [this](const quill::sdk::FacebookGraphResult& result) { OnFriendListAnswered(*this, result); }));
}

}  // namespace Quillamor::Mgrs
