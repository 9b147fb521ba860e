#include "server/state/player_mgr_player_ranking_handler.h"

#include <utility>

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerRankingHandler::InitPlayerRankingInfo(std::shared_ptr<Quillamor::API::PlayerRankingReply::ResponseData> reply) {
    _playerRankingInfo = std::move(reply);
    _isInitialized = true;
}

}  // namespace Quillamor::Mgrs
