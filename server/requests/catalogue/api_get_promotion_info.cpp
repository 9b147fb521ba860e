#include "server/requests/catalogue/api_get_promotion_info.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetPromotionInfo::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    quill::net::Url url = RestUrl(Common::API_SUBPATH_GET_PROMOTION_INFO);
    return Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::GameMgr::_promotionInfoHandler, &Quillamor::Mgrs::GameMgr_PromotionInfoHandler::initPromotionInfo)));
}

}  // namespace Quillamor::API
