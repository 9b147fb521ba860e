#pragma once

#include <memory>

#include "features/store/ui_popup_store_base_tab.h"
#include "features/store/ui_popup_store_coin_tab_item_lighting_handler.h"
#include "features/store/ui_popup_store_coin_tab_item_star_handler.h"
#include "platform/engine/template.h"

class MyIAPButton;

namespace Quillamor::UIs {

// The coin packages, one purchase button each: the admin's choices from the featured template
// (and sparkling), the others from the normal one; every package takes its turn in the light.
class UIPopupStore_CoinsTab : public UIPopupStore_BaseTab {
    QUILL_COMPONENT(UIPopupStore_CoinsTab)
public:
    std::shared_ptr<quill::engine::Template> _bigPrefab;    // MyIAPButton templates
    std::shared_ptr<quill::engine::Template> _smallPrefab;
    quill::engine::ObjectRef _attachParent;
    quill::engine::Ref<UIPopupStore_CoinTab_ItemLightingHandler> _itemLightingHandler;
    quill::engine::Ref<UIPopupStore_CoinTab_ItemStarHandler> _itemStarHandler;

    void Init(const std::vector<Quillamor::API::GameProductReply::IAPInfo>& iapInfo, UIPopupStore* storePopup) override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    // The package's button, or null (logged) when its template does not make one.
    MyIAPButton* CreatePackage(const Quillamor::API::GameProductReply::IAPInfo& info, bool featured);
};

}  // namespace Quillamor::UIs
