#pragma once

#include <cstdint>
#include <string>

#include "core/popups/data_ui_popup_msg.h"
#include "platform/data/decimal.h"

namespace Quillamor::Data::UIPopups {

// A room tournament's reward: the rank reached and the coins won.
class DataUIPopupTournamentReward : public DataUIPopupMsg {
public:
    std::string rank;
    quill::data::Decimal amount;

    // `rank` as an integer; 0 when it is not one.
    int32_t Ranking() const;
    const quill::data::Decimal& EarnedAmount() const { return amount; }
};

}  // namespace Quillamor::Data::UIPopups
