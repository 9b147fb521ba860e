#include "server/state/player_mgr_player_ranking_handler.h"

#include <utility>

#include "core/debug/game_log.h"
#include "server/state/countdown_clocks.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerRankingHandler::InitPlayerRankingInfo(std::shared_ptr<Quillamor::API::PlayerRankingReply::ResponseData> reply) {
    if (reply == nullptr) {
        GameLogWarning(DebugMsgCategory::GameInfo, "Ranking without a record: the last one stays");
        return;
    }
    _playerRankingInfo = std::move(reply);
    CountDownConfig config{CountdownAnchor::At(CountdownClocks::Of(world()).UtcNow(), _playerRankingInfo->sysdate,
                                               _playerRankingInfo->endDate, "Ranking")};
    config._curDTStr = DefaultDateText(config._curDT);
    config._serverDTStr = DefaultDateText(config._serverDT);
    config._serverEndDTStr = DefaultDateText(config._serverEndDT);
    _countDownConfig = std::move(config);
    _isInitialized = true;
}

void PlayerMgr_PlayerRankingHandler::Update() {
    const int64_t remaining = _isInitialized ? _countDownConfig.Remaining(CountdownClocks::Of(world()).UtcNow()) : 0;
    if (remaining > 0) _countDownCB(CountdownText(remaining), true);
    else _countDownCB(std::string(), false);
}

}  // namespace Quillamor::Mgrs
