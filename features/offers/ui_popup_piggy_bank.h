#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/offers/data_ui_popup_piggy_bank.h"

namespace Quillamor::UIs {

// The piggy bank: the pig, what breaking it gives, and its purchase.
class UIPopupPiggyBank : public GenericUIPopup<Data::UIPopups::DataUIPopupPiggyBank> {
    QUILL_COMPONENT(UIPopupPiggyBank)
};

}  // namespace Quillamor::UIs
