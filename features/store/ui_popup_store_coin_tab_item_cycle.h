#pragma once

#include <vector>

#include "features/store/ui_popup_store_coins_tab_base_coin_item_prefab.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

namespace Quillamor::UIs {

// What the coins tab does to its packages at a fixed beat while it shows (the light, the
// sparkles): a step routine from enabling to disabling that, while any package is registered,
// picks one (`Pick`, package 0 the first time) and dresses it (`Dress`), then waits `Period`.
class UIPopupStore_CoinTab_ItemCycle : public quill::engine::Component {
public:
    void Register(UIPopupStore_CoinsTab_BaseCoinItemPrefab* item) { Items().push_back(item); }
    int32_t LastIndex() const { return _lastIndex; }

protected:
    virtual std::vector<quill::engine::Ref<UIPopupStore_CoinsTab_BaseCoinItemPrefab>>& Items() = 0;
    virtual float Period() const = 0;
    // The package after `_lastIndex` (at least one is registered).
    virtual int32_t Pick() = 0;
    virtual void Dress(UIPopupStore_CoinsTab_BaseCoinItemPrefab& item) = 0;

    void OnEnable() override;
    void OnDisable() override;

    int32_t _lastIndex = -1;

private:
    quill::engine::Routine Cycle();
    void Step();
};

}  // namespace Quillamor::UIs
