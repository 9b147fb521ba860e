#include "server/requests/catalogue/api_get_all_room_theme_jackpot.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetAllRoomThemeJackpot::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    quill::net::Url url = RestUrl(Common::API_SUBPATH_GET_ALL_ROOM_JACKPOT);
    LogAddress("Path : ", url);
    return Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::GameMgr::_allRoomThemeJackpotHandler, &Quillamor::Mgrs::GameMgr_AllRoomThemeJackpotHandler::InitAllRoomThemeJackpot)));
}

}  // namespace Quillamor::API
