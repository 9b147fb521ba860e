#pragma once

#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "features/store/data_ui_popup_store.h"
#include "features/store/ui_popup_store_base_tab.h"
#include "features/store/ui_popup_store_tab.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {

// The store: coin packages, boosters and VIP points, one tab each. Every opening builds its tabs
// once; switching tabs only shows one and hides the others.
class UIPopupStore : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupStore> {
    QUILL_COMPONENT(UIPopupStore)
public:
    using StoreTab = UIPopupStoreTab;

    std::vector<quill::engine::Ref<UIPopupStore_BaseTab>> _tabs;  // indexed by StoreTab

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupStore> data) override;
    void InitTab();
    void ToggleTab(StoreTab storeTab);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
