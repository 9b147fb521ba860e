#pragma once

#include "features/store/ui_popup_store_coin_tab_item_cycle.h"

namespace Quillamor::UIs {

// Lights one coin package every 5 s (its animator plays "OnShow"): package 0 first, then a random
// one other than the package lit last; a single package is lit again each time.
class UIPopupStore_CoinTab_ItemLightingHandler : public UIPopupStore_CoinTab_ItemCycle {
    QUILL_COMPONENT(UIPopupStore_CoinTab_ItemLightingHandler)
public:
    static constexpr float kPeriod = 5.0f;

    std::vector<quill::engine::Ref<UIPopupStore_CoinsTab_BaseCoinItemPrefab>> _lightingAnimators;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    std::vector<quill::engine::Ref<UIPopupStore_CoinsTab_BaseCoinItemPrefab>>& Items() override { return _lightingAnimators; }
    float Period() const override { return kPeriod; }
    int32_t Pick() override;
    void Dress(UIPopupStore_CoinsTab_BaseCoinItemPrefab& item) override;
};

}  // namespace Quillamor::UIs
