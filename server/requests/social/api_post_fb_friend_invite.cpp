#include "server/requests/social/api_post_fb_friend_invite.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/requests/player/player_info_refresh.h"
#include "server/requests/social/data_text.h"

namespace Quillamor::API {
namespace {

quill::net::HttpRequest InviteRequest(std::string body) {
    quill::net::Url url = RestUrl(Common::API_FRIEND_INVITED);
    LogAddress("apiPath : ", url);
    return TextPost(std::move(url), std::move(body));
}

}  // namespace

quill::engine::Routine APIPostFBFriendInvite::CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) {
    return Exchange(InviteRequest(DataText(data)), Authorization::Session, Keep(_responseData, [](auto) {
                        Reply::Log("Friend Invite Screess, update player info");
                        RefreshPlayerInfo(false, std::nullopt);
                    }));
}

std::shared_ptr<Quillamor::Data::API::DataAPIText> FriendInviteData(const std::vector<std::string>& fbIds) {
    quill::data::OrderedJson body = quill::data::OrderedJson::object();
    body["fbIdList"] = fbIds;
    return std::make_shared<Quillamor::Data::API::DataAPIText>(quill::data::WriteJson(body));
}

}  // namespace Quillamor::API
