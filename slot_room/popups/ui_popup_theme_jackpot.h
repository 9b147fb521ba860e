#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_theme_jackpot.h"

namespace Quillamor::UIs {

// A theme jackpot won by a spin.
class UIPopupThemeJackpot : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupThemeJackpot> {
    QUILL_COMPONENT(UIPopupThemeJackpot)
};

}  // namespace Quillamor::UIs
