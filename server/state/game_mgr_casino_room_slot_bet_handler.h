#pragma once

#include <memory>

#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "server/api/records/api_post_create_slot_bet_response_data.h"

namespace Quillamor::Mgrs {

// The current and the previous spin result.
class GameMgr_CasinoRoomSlotBetHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_CasinoRoomSlotBetHandler)
public:
    std::shared_ptr<API::APIPostCreateSlotBetResponseData> _lastSlotGameInfo;
    std::shared_ptr<API::APIPostCreateSlotBetResponseData> _curSlotGameInfo;
    bool _hasThemeJackpot = false;

    // Keeps the reply as the current result (the one before becomes the last), notes whether it
    // won a theme jackpot, and hands it to the slot machine to stop the reels.
    void InitSlotGame(std::shared_ptr<API::APIPostCreateSlotBetResponseData> reply);

    // `payAmount` + `extraPayAmount` + the bonus game's `totalReward` of the current result; an
    // amount that does not parse (or no result) counts as 0.
    quill::data::Decimal GetCurTotalWinAmount() const;
    // The bonus game's `totalReward`; 0 without a bonus game.
    quill::data::Decimal GetCurTotalBonusReward() const;
};

}  // namespace Quillamor::Mgrs
