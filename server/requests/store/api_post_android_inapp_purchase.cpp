#include "server/requests/store/api_post_android_inapp_purchase.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/store/purchase_accepted.h"

namespace Quillamor::API {

void APIPostAndroidInappPurchase::Fields(quill::engine::FieldVisitor& v) {
    v("_productId", _productId);
    v("_orderId", _orderId);
    v("purchaseTime", purchaseTime);
    v.Secret("_purchaseToken", _purchaseToken);
    v("numOfFD", numOfFD);
}

namespace {

// Built outside the routine: g++ 12 cannot keep a braced field list alive across a co_await.
quill::net::HttpRequest AndroidPurchaseRequest(const APIPostAndroidInappPurchase& api) {
    const std::string friendCount = std::to_string(api.numOfFD);
    Reply::Log("APIPostAndroidInappPurchase request json: " + JsonObjectBody({{"purchaseToken", ""}, {"fbFriendCount", friendCount}}));
    quill::net::Url url = RestUrl(Common::API_SUBPATH_POST_ANDROID_INAPP_PURCHASE, {api._productId, api._orderId, api.purchaseTime});
    LogAddress("apiPath : ", url);
    return JsonPost(std::move(url), {{"purchaseToken", api._purchaseToken}, {"fbFriendCount", friendCount}});
}

}  // namespace

quill::engine::Routine APIPostAndroidInappPurchase::CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) {
    KeepOutOfLogs({_purchaseToken, _orderId});
    return Exchange(AndroidPurchaseRequest(*this), Authorization::Session,
                    AcceptedPurchase("Android IAP response:", _responseData, _productId, std::move(data)));
}

}  // namespace Quillamor::API
