#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/boosters/data_ui_popup_props.h"

namespace Quillamor::UIs {

// The boosters: the reward and the experience boosters the player owns, each switched on and off.
class UIPopupProps : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupProps> {
    QUILL_COMPONENT(UIPopupProps)
};

}  // namespace Quillamor::UIs
