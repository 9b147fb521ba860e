#include "server/requests/catalogue/api_get_android_discount_product.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetAndroidDiscountProduct::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(quill::net::HttpRequest::Get(RestUrl(Common::API_SUBPATH_GET_ANDROID_DISCOUNT_PRODUCT)),
                    Authorization::Session, Keep(_responseData));
}

}  // namespace Quillamor::API
