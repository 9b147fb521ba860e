#include "server/requests/store/api_post_buy_product_item.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"

namespace Quillamor::API {

quill::engine::Routine APIPostBuyProductItem::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(quill::net::HttpRequest::PostForm(RestUrl(Common::API_SUBPATH_PUT_DELETE_PLAYER_FAVOUR_GAME), {}),
                    Authorization::None, Keep(_responseData));
}

}  // namespace Quillamor::API
