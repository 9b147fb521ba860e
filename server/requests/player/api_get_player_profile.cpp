#include "server/requests/player/api_get_player_profile.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/player_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetPlayerProfile::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(LoggedGet(RestUrl(Common::API_SUBPATH_GET_PLAYER_PROFILE), "Path : "), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::PlayerMgr::_playerProfileHandler, &Quillamor::Mgrs::PlayerMgr_PlayerProfileHandler::InitPlayerProfile)));
}

}  // namespace Quillamor::API
