#include "server/state/player_mgr_player_redeem_gift_result_handler.h"

#include <utility>

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerRedeemGiftResultHandler::InitRedeemResultInfo(std::shared_ptr<Quillamor::API::RedeemReply::ResponseData> reply) {
    _redeemResultInfo = std::move(reply);
}

}  // namespace Quillamor::Mgrs
