#include "server/requests/catalogue/api_get_game_config.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

void APIGetGameConfig::Fields(quill::engine::FieldVisitor& v) { v("_hardCodeResponse", _hardCodeResponse); }

quill::engine::Routine APIGetGameConfig::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    quill::net::Url url = JsonHostUrl(Common::API_SUBPATH_GET_GAME_CONFIG);
    LogAddress("apiPath : ", url);
    return Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::None,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::GameMgr::_gameConfigerHandler, &Quillamor::Mgrs::GameMgr_GameConfigHandler::InitGameConfig)),
                    ReplyTests::TransportAndBody);
}

}  // namespace Quillamor::API
