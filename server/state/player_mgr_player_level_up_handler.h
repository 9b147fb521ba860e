#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/field_visitor.h"
#include "server/records/create_slot_bet_reply.h"

namespace Quillamor::Mgrs {

// The level-up gifts the current spin brought, and the gift whose level the level-up analytics
// read.
class PlayerMgr_PlayerLevelUpHandler : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerLevelUpHandler)
public:
    using LevelUpGift = Quillamor::API::CreateSlotBetReply::LevelUpGift;

    LevelUpGift _curLevelUpGift;  // starts as the scene sets it

    void Fields(quill::engine::FieldVisitor& v) override { v("_curLevelUpGift", _curLevelUpGift); }

    void SetCurrentPlayerLevelGift(const LevelUpGift& gift) { _curLevelUpGift = gift; }
    // The current spin result has level-up gifts.
    bool HasLvUpGifts() const;
    // The current spin result's `levelUpGifts`, sharing that result; null without a result.
    std::shared_ptr<std::vector<LevelUpGift>> GetLvUpGifts() const;
};

}  // namespace Quillamor::Mgrs
