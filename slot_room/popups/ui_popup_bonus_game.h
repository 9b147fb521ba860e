#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_bonus_game.h"

namespace Quillamor::UIs {

// The bonus pick game; its template comes with the room's theme.
class UIPopupBonusGame : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupBonusGame> {
    QUILL_COMPONENT(UIPopupBonusGame)
};

}  // namespace Quillamor::UIs
