#pragma once

#include "features/store/ui_popup_store_coin_tab_item_cycle.h"

namespace Quillamor::UIs {

// Sparkles the featured coin packages every 2 s: package 0 first; then the last one's sparkles go
// out and a random package (the same one may come again) shows one of its sparkle objects at
// random. A package without sparkle objects shows nothing.
class UIPopupStore_CoinTab_ItemStarHandler : public UIPopupStore_CoinTab_ItemCycle {
    QUILL_COMPONENT(UIPopupStore_CoinTab_ItemStarHandler)
public:
    static constexpr float kPeriod = 2.0f;

    std::vector<quill::engine::Ref<UIPopupStore_CoinsTab_BaseCoinItemPrefab>> _starObjs;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    std::vector<quill::engine::Ref<UIPopupStore_CoinsTab_BaseCoinItemPrefab>>& Items() override { return _starObjs; }
    float Period() const override { return kPeriod; }
    int32_t Pick() override;
    void Dress(UIPopupStore_CoinsTab_BaseCoinItemPrefab& item) override;
};

}  // namespace Quillamor::UIs
