#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_win_effect.h"

namespace Quillamor::UIs {

// The big-win effect over the reels.
class UIPopupWinEffect : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupWinEffect> {
    QUILL_COMPONENT(UIPopupWinEffect)
};

}  // namespace Quillamor::UIs
