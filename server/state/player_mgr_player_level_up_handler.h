#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "server/api/records/api_post_create_slot_bet_response_data.h"

namespace Quillamor::Mgrs {

// The level-up gifts of the current spin, and the gift whose level the level-up analytics read.
class PlayerMgr_PlayerLevelUpHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerLevelUpHandler)
public:
    using LevelUpGift = API::APIPostCreateSlotBetResponseData::LevelUpGift;

    LevelUpGift _curLevelUpGift;

    void SetCurrentPlayerLevelGift(const LevelUpGift& gift) { _curLevelUpGift = gift; }
    // The current spin result has level-up gifts.
    bool HasLvUpGifts() const { return !GetLvUpGifts().empty(); }
    // The current spin result's level-up gifts; none without a current result.
    const std::vector<LevelUpGift>& GetLvUpGifts() const;
};

}  // namespace Quillamor::Mgrs
