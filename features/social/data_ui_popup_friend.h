#pragma once

#include "core/popups/data_ui_popup_msg.h"

namespace Quillamor::Data::UIPopups {

// The friend list's record: nothing of its own, the friends come from Facebook as the popup asks.
class DataUIPopupFriend : public DataUIPopupMsg {};

}  // namespace Quillamor::Data::UIPopups
