#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_weekly_jacpot.h"

namespace Quillamor::UIs {

// The weekly mega-jackpot result of the player.
class UIPopupWeeklyJackpot : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupWeeklyJacpot> {
    QUILL_COMPONENT(UIPopupWeeklyJackpot)
};

}  // namespace Quillamor::UIs
