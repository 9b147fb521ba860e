#pragma once

#include <memory>
#include <vector>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/create_slot_bet_reply.h"

namespace Quillamor::Data::UIPopups {

// The levels a spin gained, as the spin's reply holds them; null when there are none to show.
class DataUIPopupLevelUp : public DataUIPopupMsg {
public:
    using LevelUpGift = Quillamor::API::CreateSlotBetReply::LevelUpGift;

    std::shared_ptr<std::vector<LevelUpGift>> _lvUpGifts;
};

}  // namespace Quillamor::Data::UIPopups
