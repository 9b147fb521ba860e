#include "server/requests/player/api_put_cancel_player_used_asset.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"

namespace Quillamor::API {

void APIPutCancelPlayerUsedAsset::Fields(quill::engine::FieldVisitor& v) { v("_usedAssetTypeCode", _usedAssetTypeCode); }

quill::engine::Routine APIPutCancelPlayerUsedAsset::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    quill::net::Url url = RestUrl(Common::API_SUBPATH_PUT_CANCEL_PLAYER_USED_ASSET);
    LogAddress("apiPath : ", url);
    return Exchange(JsonPut(std::move(url), {{"item", _usedAssetTypeCode}}), Authorization::Session, Keep(_responseData));
}

}  // namespace Quillamor::API
