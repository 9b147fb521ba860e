#include "server/requests/catalogue/api_get_asset_list.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetAssetList::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    quill::net::Url url = RestUrl(Common::API_SUBPATH_GET_ASSET);
    LogAddress("Path : ", url);
    return Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::GameMgr::_assetListHandler, &Quillamor::Mgrs::GameMgr_AssetListHandler::InitAssetInfoList)));
}

}  // namespace Quillamor::API
