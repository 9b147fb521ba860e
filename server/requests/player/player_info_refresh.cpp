#include "server/requests/player/player_info_refresh.h"

#include <memory>

#include "server/requests/player/api_get_player_info.h"

namespace Quillamor::API {

void RefreshPlayerInfo(bool retry, std::optional<bool> needUpdateUI) {
    Quillamor::Mgrs::APIMgr* mgr = Quillamor::Mgrs::APIMgr::instance();
    APIGetPlayerInfo* playerInfo = mgr != nullptr ? APIGetPlayerInfo::Template(mgr->_apiMethods._apiGetPlayerInfo) : nullptr;
    if (playerInfo != nullptr && needUpdateUI) playerInfo->_needUpdateUI = *needUpdateUI;
    auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    request->_isFailNRetry = retry;
    APIGetPlayerInfo::PrepareAPI(playerInfo, request);
}

}  // namespace Quillamor::API
