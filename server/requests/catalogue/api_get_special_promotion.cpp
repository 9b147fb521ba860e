#include "server/requests/catalogue/api_get_special_promotion.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetSpecialPromotion::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    quill::net::Url url = RestUrl(Common::API_SUBPATH_GET_SPECIAL_PROMOTION, {"android"});
    LogAddress("Path : ", url);
    return Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::GameMgr::_specialPromotionHandler, &Quillamor::Mgrs::GameMgr_SpecialPromotionHandler::InitSpecialPromotionInfo)));
}

}  // namespace Quillamor::API
