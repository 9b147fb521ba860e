#pragma once

#include "core/popups/generic_ui_popup.h"
#include "lobby/popups/data_ui_popup_select_game_level.h"

namespace Quillamor::UIs {

// The room (bet level) choice of a casino.
class UIPopupSelectGameLevel : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupSelectGameLevel> {
    QUILL_COMPONENT(UIPopupSelectGameLevel)
};

}  // namespace Quillamor::UIs
