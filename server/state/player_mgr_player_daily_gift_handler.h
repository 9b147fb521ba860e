#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/player_daily_gift_reply.h"

namespace Quillamor::Mgrs {

// The daily-login gift the server offers.
class PlayerMgr_PlayerDailyGiftHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerDailyGiftHandler)
public:
    std::shared_ptr<Quillamor::API::PlayerDailyGiftReply::ResponseData> _playerDailyGift = std::make_shared<Quillamor::API::PlayerDailyGiftReply::ResponseData>();

    // Keeps the reply itself (no copy); a later reply replaces it.
    void InitPlayerDailyGift(std::shared_ptr<Quillamor::API::PlayerDailyGiftReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
