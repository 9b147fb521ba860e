#include "server/requests/player/api_get_piggy_bank.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/player/platform_word.h"
#include "server/requests/player/player_store_reply.h"

namespace Quillamor::API {

quill::engine::Routine APIGetPiggyBank::CallAPI(std::shared_ptr<Data::DataNode>) {
    return Exchange(LoggedGet(RestUrl(Common::API_SUBPATH_GET_PIGGY_BANK, {kPlatformWord}), "Path : "), Authorization::Session,
                    KeepAndStore(ClassName(), _responseData, &Mgrs::PlayerMgr::_playerPiggyBankHandler,
                                 &Mgrs::PlayerMgr_PlayerPiggyBankHandler::InitPiggyBank));
}

}  // namespace Quillamor::API
