#pragma once

#include <cstdint>

#include "core/popups/data_ui_popup_msg.h"
#include "platform/data/decimal.h"

namespace Quillamor::Data::UIPopups {

// The big-win effect: the amount counted up and the effect level.
class DataUIPopupWinEffect : public DataUIPopupMsg {
public:
    quill::data::Decimal _payAmount;
    int32_t _winEffectIndex = -1;
};

}  // namespace Quillamor::Data::UIPopups
