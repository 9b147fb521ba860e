#include "server/state/game_mgr_promotion_info_handler.h"

#include "server/state/promotion_mgr.h"

namespace Quillamor::Mgrs {

void GameMgr_PromotionInfoHandler::initPromotionInfo(std::shared_ptr<Quillamor::API::PromotionInfoReply::ResponseData> reply) {
    _responseData = std::move(reply);
    if (PromotionMgr* promotions = PromotionMgr::instance()) promotions->initPromotion(_responseData);
}

}  // namespace Quillamor::Mgrs
