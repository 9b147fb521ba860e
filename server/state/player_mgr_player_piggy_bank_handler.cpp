#include "server/state/player_mgr_player_piggy_bank_handler.h"

#include <utility>

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerPiggyBankHandler::InitPiggyBank(std::shared_ptr<Quillamor::API::PiggyBankReply::ResponseData> reply) {
    _inited = true;
    _piggyBankInfo = std::move(reply);
}

}  // namespace Quillamor::Mgrs
