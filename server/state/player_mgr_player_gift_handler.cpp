#include "server/state/player_mgr_player_gift_handler.h"

#include <utility>

#include "core/debug/game_log.h"
#include "server/state/countdown_anchor.h"
#include "server/state/countdown_clocks.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerGiftHandler::InitPlayerGift(std::shared_ptr<Quillamor::API::PlayerGiftReply::ResponseData> reply) {
    if (reply == nullptr) {
        GameLogWarning(DebugMsgCategory::GameInfo, "Gift list without a record: the last one stays");
        return;
    }
    _playerGift = std::move(reply);
    if (const PlayerGift* timerGift = GetPlayerGift(kTimerGiftTypeCode)) {
        // The gift's start plays the end's part: the wait is over when it comes.
        const auto anchor = CountdownAnchor::At(CountdownClocks::Of(world()).UtcNow(), _playerGift->sysdate,
                                                timerGift->startDate, "Timer gift");
        _curInitDT = anchor._curDT;
        _curTimerGiftStartDT = MomentAfter(anchor._curDT, anchor.Span());
    }
    _isInitialized = true;
}

const PlayerMgr_PlayerGiftHandler::PlayerGift* PlayerMgr_PlayerGiftHandler::GetPlayerGift(const std::string& giftTypeCode) const {
    for (const auto& gift : _playerGift->playerGifts)
        if (gift.giftTypeCode == giftTypeCode) return &gift;
    return nullptr;
}

void PlayerMgr_PlayerGiftHandler::Update() {
    if (!_isInitialized) return;
    const auto record = _playerGift;  // an observer's request may replace it meanwhile
    const PlayerGift* timerGift = GetPlayerGift(kTimerGiftTypeCode);
    if (timerGift == nullptr) return _timerGiftUpdateCB(nullptr, 0, false);
    const int64_t left = RemainingAfter(_curTimerGiftStartDT, 0, CountdownClocks::Of(world()).UtcNow());
    _timerGiftUpdateCB(timerGift, left, left > 0);
}

}  // namespace Quillamor::Mgrs
