#include "server/requests/catalogue/api_get_asset_bundle_list.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/api/server_mode_mgr.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {
namespace {

// Without the server-mode manager there is no bundle version, and the address is refused.
quill::net::Url BundleListUrl() {
    const Quillamor::Mgrs::ServerModeMgr* mode = Quillamor::Mgrs::ServerModeMgr::instance();
    if (mode == nullptr) return quill::net::Url::Refused("there is no ServerModeMgr to give the bundle version");
    return RestUrl(Common::API_SUBPATH_GET_ASSET_BUNDLE_LIST, {"android", mode->AssetBundleVersion()});
}

}  // namespace

quill::engine::Routine APIGetAssetBundleList::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    quill::net::Url url = BundleListUrl();
    LogAddress("Path : ", url);
    return Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::GameMgr::_assetBundleInfoHandler, &Quillamor::Mgrs::GameMgr_AssetBundleInfoHandler::InitAssetBundleList)));
}

}  // namespace Quillamor::API
