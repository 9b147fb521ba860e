#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_bonus_result.h"

namespace Quillamor::UIs {

// What the bonus game won.
class UIPopupBonusResult : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupBonusResult> {
    QUILL_COMPONENT(UIPopupBonusResult)
};

}  // namespace Quillamor::UIs
