#include "server/state/player_mgr_player_gift_handler.h"

#include <utility>

#include "platform/data/date_time.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerGiftHandler::InitPlayerGift(std::shared_ptr<Quillamor::API::PlayerGiftReply::ResponseData> reply) {
    _playerGift = std::move(reply);
    if (const auto* timerGift = GetPlayerGift(kTimerGiftTypeCode)) {
        _curInitDT = quill::data::CurrentDate();
        _curTimerGiftStartDT = _curInitDT + (quill::data::ParseServerDate(timerGift->startDate) -
                                             quill::data::ParseServerDate(_playerGift->sysdate));
    }
    _isInitialized = true;
}

const Quillamor::API::PlayerGiftReply::PlayerGift* PlayerMgr_PlayerGiftHandler::GetPlayerGift(const std::string& giftTypeCode) const {
    for (const auto& gift : _playerGift->playerGifts)
        if (gift.giftTypeCode == giftTypeCode) return &gift;
    return nullptr;
}

}  // namespace Quillamor::Mgrs
