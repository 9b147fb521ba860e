#include "server/requests/catalogue/api_get_all_casino_n_room.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetAllCasinoNRoom::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    ReplyHandler store = Keep(
        _responseData, HandTo(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler, &Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler::InitCasinoNRoomInfo));
    return Exchange(quill::net::HttpRequest::Get(RestUrl(Common::API_SUBPATH_GET_ALL_CASINO_N_ROOM)), Authorization::Session,
                    [store = std::move(store)](const quill::data::Json& reply) {
                        Reply::Log("Casino Info:\n " + quill::data::WriteJson(reply));
                        return store(reply);
                    });
}

}  // namespace Quillamor::API
