#include "server/requests/player/api_get_player_info.h"

#include "core/analytics/game_analytics.h"
#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/player_mgr.h"
#include "server/state/stores.h"

namespace Quillamor::API {

void APIGetPlayerInfo::Fields(quill::engine::FieldVisitor& v) { v("_needUpdateUI", _needUpdateUI); }

quill::engine::Routine APIGetPlayerInfo::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(LoggedGet(RestUrl(Common::API_SUBPATH_GET_PLAYER_INFO, {Stores::SelectedRoomId()}), ""), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::PlayerMgr::_playerInfoHandler,
                                               &Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler::InitPlayerInfo,
                                               [this](const PlayerData&) { AfterPlayerInfoStored(); })));
}

void APIGetPlayerInfo::AfterPlayerInfoStored() {
    GameAnalytics::Of(world()).LogEvent(GameAnalytics::kEventLogin);
    if (!_needUpdateUI) return;
    if (auto* info = Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerInfoHandler)) info->UpdatePlayerInfo();
}

}  // namespace Quillamor::API
