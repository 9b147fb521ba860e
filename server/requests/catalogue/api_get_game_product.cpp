#include "server/requests/catalogue/api_get_game_product.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetGameProduct::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    quill::net::Url url = RestUrl(Common::API_SUBPATH_GET_ANDROID_PRODUCT);
    return Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::GameMgr::_gameProductHandler, &Quillamor::Mgrs::GameMgr_GameProductHandler::InitGameProduct)));
}

}  // namespace Quillamor::API
