#pragma once

#include "core/popups/data_ui_popup_msg.h"

namespace Quillamor::Data::UIPopups {

// The bonus game's title card: nothing beyond the close callback.
class DataUIPopupBonusTitle : public DataUIPopupMsg {};

}  // namespace Quillamor::Data::UIPopups
