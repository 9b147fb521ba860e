#pragma once

#include <cstdint>
#include <string>

#include "core/popups/data_ui_popup_msg.h"

namespace Quillamor::Data::UIPopups {

// The weekly mega-jackpot result as the realtime event carries it: every value is text.
class DataUIPopupWeeklyJacpot : public DataUIPopupMsg {
public:
    std::string playerGiftId;
    std::string rank;
    std::string amount;

    // `rank` as an integer; 0 when it is not one.
    int32_t Ranking() const;
    // `amount` written with thousands groups and no places ("N0"); "0" when it is not a number.
    // Read as a decimal, so a prize beyond the 32-bit range shows as itself.
    std::string EarnedAmount() const;
};

}  // namespace Quillamor::Data::UIPopups
