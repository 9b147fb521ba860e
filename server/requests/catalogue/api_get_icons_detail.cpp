#include "server/requests/catalogue/api_get_icons_detail.h"

#include <string>

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {
namespace {

// The selected casino's id in decimal; without the casino store there is none, and the
// address is refused.
quill::net::Url IconsUrl() {
    const auto* casinos = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler);
    if (casinos == nullptr) return quill::net::Url::Refused("no casino is selected");
    return RestUrl(Common::API_SUBPATH_GET_ICONS_DETAIL, {std::to_string(casinos->_selectedCasinoId)});
}

}  // namespace

quill::engine::Routine APIGetIconsDetail::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(quill::net::HttpRequest::Get(IconsUrl()), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::GameMgr::_casinoIconsDetailHandler,
                                                         &Quillamor::Mgrs::GameMgr_CasinoIconsDetailHandler::InitCasinoIconsDetailInfo)));
}

}  // namespace Quillamor::API
