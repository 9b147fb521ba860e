#pragma once

#include <cstdint>

#include "core/popups/data_ui_popup_msg.h"

namespace Quillamor::Data::UIPopups {

// The player's VIP level, for the benefit table.
class DataUIPopupStore_VIPTab_VIPBenefit : public DataUIPopupMsg {
public:
    int32_t _vipLv = 0;
};

}  // namespace Quillamor::Data::UIPopups
