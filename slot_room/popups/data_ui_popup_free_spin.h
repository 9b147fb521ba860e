#pragma once

#include "core/popups/data_ui_popup_msg.h"

namespace Quillamor::Data::UIPopups {

// The free-spin start banner: nothing beyond the close callback.
class DataUIPopupFreeSpin : public DataUIPopupMsg {};

}  // namespace Quillamor::Data::UIPopups
