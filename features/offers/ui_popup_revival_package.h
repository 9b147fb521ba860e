#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/offers/data_ui_popup_revival_package.h"

namespace Quillamor::UIs {

// The coins offered to a player who is short of them for a spin.
class UIPopupRevivalPackage : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupRevivalPackage> {
    QUILL_COMPONENT(UIPopupRevivalPackage)
};

}  // namespace Quillamor::UIs
