#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/component.h"
#include "server/records/player_gift_reply.h"

namespace Quillamor::Mgrs {

// The player's gifts; the timer gift's start is anchored to the local clock at the reply, since
// the device clock need not agree with the server's.
class PlayerMgr_PlayerGiftHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerGiftHandler)
public:
    std::shared_ptr<Quillamor::API::PlayerGiftReply::ResponseData> _playerGift = std::make_shared<Quillamor::API::PlayerGiftReply::ResponseData>();
    bool _isInitialized = false;
    int64_t _curInitDT = 0;            // milliseconds, local clock at the reply
    int64_t _curTimerGiftStartDT = 0;  // local moment at which the timer gift becomes claimable

    static constexpr const char* kTimerGiftTypeCode = "TIMER";

    // Keeps the reply itself and anchors the timer gift when the list has one.
    void InitPlayerGift(std::shared_ptr<Quillamor::API::PlayerGiftReply::ResponseData> reply);
    // The first gift of that type, or null.
    const Quillamor::API::PlayerGiftReply::PlayerGift* GetPlayerGift(const std::string& giftTypeCode) const;
};

}  // namespace Quillamor::Mgrs
