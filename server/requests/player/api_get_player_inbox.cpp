#include "server/requests/player/api_get_player_inbox.h"

#include <string>

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/player_mgr.h"
#include "server/state/view_handler_of_scene.h"

namespace Quillamor::API {
namespace {

void AfterInboxStored(const PlayerInboxReply::ResponseData& inbox) {
    if (inbox.roulette) {
        Reply::Log("Roulette - FreeSpin = " + std::to_string(inbox.roulette->list.size()) +
                   ", Double Spin = " + std::to_string(inbox.roulette->dbupList.size()));
    }
    if (Quillamor::Mgrs::UIMgr_UIViewHandler* views = Quillamor::Mgrs::ViewHandlerOfScene()) views->UpdateUIOverlayLobbyBottomBarText();
}

}  // namespace

quill::engine::Routine APIGetPlayerInbox::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(LoggedGet(RestUrl(Common::API_SUBPATH_GET_PLAYER_INBOX), "Path : "), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::PlayerMgr::_playerInboxHandler,
                                               &Quillamor::Mgrs::PlayerMgr_PlayerInboxHandler::InitPlayerInbox, AfterInboxStored)));
}

}  // namespace Quillamor::API
