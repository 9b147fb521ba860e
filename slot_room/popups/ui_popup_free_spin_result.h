#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_free_spin_result.h"

namespace Quillamor::UIs {

// What a series of free spins won.
class UIPopupFreeSpinResult : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFreeSpinResult> {
    QUILL_COMPONENT(UIPopupFreeSpinResult)
};

}  // namespace Quillamor::UIs
