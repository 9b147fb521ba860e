#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/store/data_ui_popup_store.h"
#include "features/store/ui_popup_store_tab.h"

namespace Quillamor::UIs {

// The store: coin packages, boosters and VIP points, one tab each.
class UIPopupStore : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupStore> {
    QUILL_COMPONENT(UIPopupStore)
public:
    using StoreTab = UIPopupStoreTab;
};

}  // namespace Quillamor::UIs
