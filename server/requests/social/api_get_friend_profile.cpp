#include "server/requests/social/api_get_friend_profile.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/result_reply.h"
#include "server/requests/social/data_text.h"

namespace Quillamor::API {

quill::engine::Routine APIGetFriendProfile::CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) {
    return Exchange(quill::net::HttpRequest::Get(RestUrl(Common::API_SUBPATH_GET_FRIEND_PROFILE, {DataText(data)})),
                    Authorization::Session, &ReadAsResult<FriendData>);
}

}  // namespace Quillamor::API
