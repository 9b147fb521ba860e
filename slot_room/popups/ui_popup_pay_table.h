#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_pay_table.h"

namespace Quillamor::UIs {

// The current casino's pay table.
class UIPopupPayTable : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupPayTable> {
    QUILL_COMPONENT(UIPopupPayTable)
};

}  // namespace Quillamor::UIs
