#include "server/requests/social/api_put_redeem.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/player_mgr.h"

namespace Quillamor::API {

void APIPutRedeem::Fields(quill::engine::FieldVisitor& v) { v("_redeemGiftId", _redeemGiftId); }

namespace {

quill::net::HttpRequest RedeemRequest(const std::string& giftId) {
    quill::net::Url url = RestUrl(Common::API_SUBPATH_PUT_REDEEM, {giftId});
    LogAddress("apiPath : ", url);
    return TextPut(std::move(url), giftId);
}

}  // namespace

quill::engine::Routine APIPutRedeem::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(RedeemRequest(_redeemGiftId), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::PlayerMgr::_playerRedeemGiftResultHandler,
                                               &Quillamor::Mgrs::PlayerMgr_PlayerRedeemGiftResultHandler::InitRedeemResultInfo)));
}

}  // namespace Quillamor::API
