#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "platform/data/decimal.h"
#include "server/records/create_slot_bet_reply.h"

namespace Quillamor::Data::UIPopups {

// The bonus pick game: the spin reply's bonus part (sharing the reply; null when the spin has
// none) and the spin's total win.
class DataUIPopupBonusGame : public DataUIPopupMsg {
public:
    std::shared_ptr<Quillamor::API::CreateSlotBetReply::Bonus> _bonusData;
    quill::data::Decimal _totalWinAmount;
};

}  // namespace Quillamor::Data::UIPopups
