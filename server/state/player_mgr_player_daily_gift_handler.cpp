#include "server/state/player_mgr_player_daily_gift_handler.h"

#include <utility>

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerDailyGiftHandler::InitPlayerDailyGift(std::shared_ptr<Quillamor::API::PlayerDailyGiftReply::ResponseData> reply) {
    _playerDailyGift = std::move(reply);
}

}  // namespace Quillamor::Mgrs
