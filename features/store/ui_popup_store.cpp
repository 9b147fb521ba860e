#include "features/store/ui_popup_store.h"

#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void UIPopupStore::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_tabs", _tabs);
}

void UIPopupStore::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupStore> data) {
    GenericUIPopup::OnEnter(std::move(data));
    if (Data() == nullptr) return;
    InitTab();
    ToggleTab(Data()->_selectedTab);
}

void UIPopupStore::InitTab() {
    static const std::vector<Quillamor::API::GameProductReply::IAPInfo> kNoPackages;
    const auto& catalogue = Data()->_gameProductInfo;
    for (const auto& tab : _tabs)
        if (tab) tab->Init(catalogue != nullptr ? catalogue->chip : kNoPackages, this);
}

void UIPopupStore::ToggleTab(StoreTab storeTab) {
    for (size_t i = 0; i < _tabs.size(); ++i)
        if (_tabs[i]) _tabs[i]->gameObject()->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(storeTab));
}

}  // namespace Quillamor::UIs
