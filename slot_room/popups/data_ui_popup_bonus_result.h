#pragma once

#include "core/popups/data_ui_popup_msg.h"
#include "platform/data/decimal.h"

namespace Quillamor::Data::UIPopups {

// What the bonus game won.
class DataUIPopupBonusResult : public DataUIPopupMsg {
public:
    quill::data::Decimal _curTotalBonusReward;
};

}  // namespace Quillamor::Data::UIPopups
