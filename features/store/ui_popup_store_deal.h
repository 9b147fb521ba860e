#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/store/data_ui_popup_store_deal.h"

namespace Quillamor::UIs {

// The special deal with its countdown.
class UIPopupStoreDeal : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupStoreDeal> {
    QUILL_COMPONENT(UIPopupStoreDeal)
};

}  // namespace Quillamor::UIs
