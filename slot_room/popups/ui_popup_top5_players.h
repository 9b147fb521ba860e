#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_top5_players.h"

namespace Quillamor::UIs {

// The weekly top five players and the player's own rank.
class UIPopupTop5Players : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupTop5Players> {
    QUILL_COMPONENT(UIPopupTop5Players)
};

}  // namespace Quillamor::UIs
