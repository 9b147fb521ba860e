#include "features/store/ui_popup_store_coins_tab.h"

#include "features/store/my_iap_button.h"
#include "features/store/store_flag.h"
#include "features/store/store_slot.h"

namespace Quillamor::UIs {

void UIPopupStore_CoinsTab::Fields(quill::engine::FieldVisitor& v) {
    v("_bigPrefab", _bigPrefab);
    v("_smallPrefab", _smallPrefab);
    v("_attachParent", _attachParent);
    v("_itemLightingHandler", _itemLightingHandler);
    v("_itemStarHandler", _itemStarHandler);
}

void UIPopupStore_CoinsTab::Init(const std::vector<Quillamor::API::GameProductReply::IAPInfo>& iapInfo, UIPopupStore* /*storePopup*/) {
    for (const auto& info : iapInfo) {
        const bool featured = IsTrueFlag(info.adminChoice);
        MyIAPButton* package = CreatePackage(info, featured);
        if (package == nullptr) continue;
        if (featured && _itemStarHandler) _itemStarHandler->Register(package);
        if (_itemLightingHandler) _itemLightingHandler->Register(package);
    }
}

MyIAPButton* UIPopupStore_CoinsTab::CreatePackage(const Quillamor::API::GameProductReply::IAPInfo& info, bool featured) {
    auto* package = InstantiateSlot<MyIAPButton>(world(), featured ? _bigPrefab : _smallPrefab, _attachParent.Get(), "coin package");
    if (package != nullptr) package->Init(info);
    return package;
}

}  // namespace Quillamor::UIs
