#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_bonus_title.h"

namespace Quillamor::UIs {

// The title card before the bonus game.
class UIPopupBonusTitle : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupBonusTitle> {
    QUILL_COMPONENT(UIPopupBonusTitle)
};

}  // namespace Quillamor::UIs
