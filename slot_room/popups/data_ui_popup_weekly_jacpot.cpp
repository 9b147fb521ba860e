/*
 * Converts the weekly result's text values into a rank number and a display amount.
 */
#include "slot_room/popups/data_ui_popup_weekly_jacpot.h"

#include "platform/data/decimal.h"
#include "platform/data/try_parse.h"

namespace Quillamor::Data::UIPopups {

int32_t DataUIPopupWeeklyJacpot::Ranking() const {
    int32_t ranking = 0;
    quill::data::TryParse(rank, ranking);
    return ranking;
}

std::string DataUIPopupWeeklyJacpot::EarnedAmount() const {
    // Starts as zero, which is what unreadable text shows; "1234567" becomes "1,234,567".
    quill::data::Decimal earned;
    quill::data::TryParse(amount, earned);
    return earned.ToStringN(0);
}

}  // namespace Quillamor::Data::UIPopups
