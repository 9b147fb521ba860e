#include "server/requests/store/api_post_ios_inapp_purchase.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/store/purchase_accepted.h"

namespace Quillamor::API {

void APIPostiOSInappPurchase::Fields(quill::engine::FieldVisitor& v) {
    v("_productId", _productId);
    v("_transcationId", _transcationId);
    v("_purchaseDateMs", _purchaseDateMs);
    v.Secret("_receiptData", _receiptData);
    v("numOfFD", numOfFD);
}

namespace {

// Built outside the routine: g++ 12 cannot keep a braced field list alive across a co_await.
quill::net::HttpRequest IOSPurchaseRequest(const APIPostiOSInappPurchase& api) {
    quill::net::Url url = RestUrl(Common::API_SUBPATH_POST_IOS_INAPP_PURCHASE,
                                  {api._productId, api._transcationId, std::to_string(api._purchaseDateMs)});
    LogAddress("apiPath : ", url);
    return JsonPost(std::move(url), {{"receiptData", api._receiptData}, {"fbFriendCount", std::to_string(api.numOfFD)}});
}

}  // namespace

quill::engine::Routine APIPostiOSInappPurchase::CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) {
    KeepOutOfLogs({_receiptData, _transcationId});
    return Exchange(IOSPurchaseRequest(*this), Authorization::Session,
                    AcceptedPurchase("iOS IAP response:", _responseData, _productId, std::move(data)));
}

}  // namespace Quillamor::API
