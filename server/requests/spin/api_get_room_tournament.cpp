#include "server/requests/spin/api_get_room_tournament.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/stores.h"

namespace Quillamor::API {

quill::engine::Routine APIGetRoomTournament::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto url = RestUrl(Common::API_SUBPATH_GET_ROOM_TOURNAMET, {Stores::SelectedRoomId()});
    LogAddress("Path : ", url);
    return Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::Session,
                    [this](const quill::data::Json& reply) {
                        return KeepReply(reply, _responseData, [](std::shared_ptr<ResponseData> record) {
                            if (auto* store = Stores::RoomTournament())
                                store->InitRoomTournamentInfo(std::move(record));
                        });
                    });
}

}  // namespace Quillamor::API
