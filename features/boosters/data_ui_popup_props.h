#pragma once

#include "core/popups/data_ui_popup_msg.h"

namespace Quillamor::Data::UIPopups {

// The booster popup's record: nothing of its own, the popup reads the catalogue and the player's
// boosters from their stores.
class DataUIPopupProps : public DataUIPopupMsg {};

}  // namespace Quillamor::Data::UIPopups
