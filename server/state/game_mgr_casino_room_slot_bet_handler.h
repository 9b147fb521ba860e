#pragma once

#include <cstdint>
#include <memory>

#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "server/records/create_slot_bet_reply.h"

namespace Quillamor::Mgrs {

// The current and the previous spin result. The amount questions read the current result, with
// an amount text that does not parse (or no result at all) counting as 0.
class GameMgr_CasinoRoomSlotBetHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_CasinoRoomSlotBetHandler)
public:
    std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> _lastSlotGameInfo;
    std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> _curSlotGameInfo;
    bool _hasThemeJackpot = false;

    // Keeps the reply as the current result (the one before becomes the last), notes whether it
    // won a theme jackpot, and hands it to the slot machine to stop the reels.
    void InitSlotGame(std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> reply);

    // `payAmount` + `extraPayAmount` + the bonus game's `totalReward`.
    quill::data::Decimal GetCurTotalWinAmount() const;
    // `payAmount` + `extraPayAmount`.
    quill::data::Decimal GetCurTotalBaseWinAmount() const;
    // The bonus game's `totalReward`; 0 without a bonus game.
    quill::data::Decimal GetCurTotalBonusReward() const;
    // The scatters of the current result (`freeSpin`).
    int32_t GetCurScatterCount() const;
    // Three scatters or more start free spins.
    bool HasFreeSpinInCurBet() const { return GetCurScatterCount() > 2; }
};

}  // namespace Quillamor::Mgrs
