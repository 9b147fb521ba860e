#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/records/player_gift_reply.h"

namespace Quillamor::Mgrs {

// The player's gifts; the timer gift's start is anchored to the universal clock at the reply,
// since the device clock need not agree with the server's, and its wait is told every frame.
class PlayerMgr_PlayerGiftHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerGiftHandler)
public:
    using PlayerGift = Quillamor::API::PlayerGiftReply::PlayerGift;
    // The timer gift (null when the list has none; valid for the call only), the milliseconds
    // left until it can be claimed, and whether that wait still runs.
    using CBWithTimerPlayerGiftUpdate = quill::engine::Delegate<const PlayerGift*, int64_t, bool>;
    using Observer = quill::engine::Callback<const PlayerGift*, int64_t, bool>;

    std::shared_ptr<Quillamor::API::PlayerGiftReply::ResponseData> _playerGift = std::make_shared<Quillamor::API::PlayerGiftReply::ResponseData>();
    bool _isInitialized = false;
    CBWithTimerPlayerGiftUpdate _timerGiftUpdateCB;
    int64_t _curInitDT = 0;            // milliseconds, universal clock at the reply
    int64_t _curTimerGiftStartDT = 0;  // local moment at which the timer gift becomes claimable

    static constexpr const char* kTimerGiftTypeCode = "TIMER";

    // Keeps the reply itself and anchors the timer gift when the list has one.
    void InitPlayerGift(std::shared_ptr<Quillamor::API::PlayerGiftReply::ResponseData> reply);
    // The first gift of that type, or null.
    const PlayerGift* GetPlayerGift(const std::string& giftTypeCode) const;
    void AddTimerGiftUpdateCB(const Observer& observer) { _timerGiftUpdateCB += observer; }
    void RemoveTimerGiftUpdateCB(const Observer& observer) { _timerGiftUpdateCB -= observer; }

protected:
    // After the first reply: the timer gift and its wait, or (null, 0, false) without one.
    void Update() override;
};

}  // namespace Quillamor::Mgrs
