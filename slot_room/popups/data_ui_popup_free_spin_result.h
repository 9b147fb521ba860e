#pragma once

#include "core/popups/data_ui_popup_msg.h"
#include "platform/data/decimal.h"

namespace Quillamor::Data::UIPopups {

// What a series of free spins won in total.
class DataUIPopupFreeSpinResult : public DataUIPopupMsg {
public:
    quill::data::Decimal _curTotalFreeSpinReward;
};

}  // namespace Quillamor::Data::UIPopups
