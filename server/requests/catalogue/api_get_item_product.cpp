#include "server/requests/catalogue/api_get_item_product.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetItemProduct::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(quill::net::HttpRequest::Get(RestUrl(Common::API_SUBPATH_GET_ITEM_PRODUCT)), Authorization::Session,
                    Keep(_responseData));
}

}  // namespace Quillamor::API
