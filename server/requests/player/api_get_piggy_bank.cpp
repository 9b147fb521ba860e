#include "server/requests/player/api_get_piggy_bank.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/requests/player/platform_word.h"
#include "server/state/player_mgr.h"

namespace Quillamor::API {

quill::engine::Routine APIGetPiggyBank::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(LoggedGet(RestUrl(Common::API_SUBPATH_GET_PIGGY_BANK, {kPlatformWord}), "Path : "), Authorization::Session,
                    Keep(_responseData, HandTo(&Quillamor::Mgrs::PlayerMgr::_playerPiggyBankHandler,
                                               &Quillamor::Mgrs::PlayerMgr_PlayerPiggyBankHandler::InitPiggyBank)));
}

}  // namespace Quillamor::API
