#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_free_spin.h"

namespace Quillamor::UIs {

// The banner that starts a series of free spins.
class UIPopupFreeSpin : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFreeSpin> {
    QUILL_COMPONENT(UIPopupFreeSpin)
};

}  // namespace Quillamor::UIs
