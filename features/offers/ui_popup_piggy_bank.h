#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/offers/data_ui_popup_piggy_bank.h"

namespace Quillamor::UIs {

// The piggy bank: what it holds and what breaking it gives.
class UIPopupPiggyBank : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupPiggyBank> {
    QUILL_COMPONENT(UIPopupPiggyBank)
};

}  // namespace Quillamor::UIs
