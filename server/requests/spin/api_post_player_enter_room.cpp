#include "server/requests/spin/api_post_player_enter_room.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/requests/spin/room_presence.h"
#include "server/state/stores.h"

namespace Quillamor::API {

quill::engine::Routine APIPostPlayerEnterRoom::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto url = RestUrl(Common::API_SUBPATH_POST_PLAYER_ENTER_ROOM, {Stores::SelectedRoomId()});
    LogAddress("apiPath : ", url);
    return Exchange(JsonPost(std::move(url), {}), Authorization::Session, [this](const quill::data::Json& reply) {
        return KeepReply(reply, _responseData, [](const auto&) { SetPlayerInRoom(true); });
    });
}

}  // namespace Quillamor::API
