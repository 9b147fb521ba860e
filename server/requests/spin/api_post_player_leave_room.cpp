#include "server/requests/spin/api_post_player_leave_room.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/requests/spin/room_presence.h"

namespace Quillamor::API {

quill::engine::Routine APIPostPlayerLeaveRoom::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto url = RestUrl(Common::API_SUBPATH_POST_PLAYER_LEAVE_ROOM);
    LogAddress("apiPath : ", url);
    return Exchange(JsonPost(std::move(url), {}), Authorization::Session, [this](const quill::data::Json& reply) {
        return KeepReply(reply, _responseData, [](const auto&) { SetPlayerInRoom(false); });
    });
}

}  // namespace Quillamor::API
