#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/store/data_ui_popup_store_vip_tab_vip_benefit.h"

namespace Quillamor::UIs {

// Where the player stands among the VIP benefits.
class UIPopupStore_VIPTab_VIPBenefit : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupStore_VIPTab_VIPBenefit> {
    QUILL_COMPONENT(UIPopupStore_VIPTab_VIPBenefit)
};

}  // namespace Quillamor::UIs
