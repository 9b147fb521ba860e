#pragma once

#include <string>

#include "core/framework/callbacks.h"
#include "core/popups/data_ui_popup_msg.h"

namespace Quillamor::Data::UIPopups {

// The warning that the Facebook account belongs to another player, and what each answer runs.
class DataUIPopupFBBindFailWarning : public DataUIPopupMsg {
public:
    std::string _warningMsg;
    CB _confirmCB;
    CB _cancelCB;
};

}  // namespace Quillamor::Data::UIPopups
