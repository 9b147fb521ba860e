#include "server/requests/social/api_post_create_friend_gift.h"

#include <memory>

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/social/data_text.h"

namespace Quillamor::API {
namespace {

quill::net::HttpRequest FriendGiftRequest(const std::string& fbId) {
    quill::net::Url url = RestUrl(Common::API_SUBPATH_POST_CREATE_FRIEND_GIFT, {fbId});
    LogAddress("apiPath : ", url);
    return quill::net::HttpRequest::PostForm(std::move(url), {});
}

ReplyUse ReplyTextAsResult(const quill::data::Json& reply) {
    return ReplyUse{true, std::make_shared<Quillamor::Data::API::DataAPIText>(quill::data::WriteJson(reply))};
}

}  // namespace

quill::engine::Routine APIPostCreateFriendGift::CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) {
    return Exchange(FriendGiftRequest(DataText(data)), Authorization::Session, &ReplyTextAsResult);
}

}  // namespace Quillamor::API
