#include "features/store/ui_popup_store_coin_tab_item_cycle.h"

namespace Quillamor::UIs {

void UIPopupStore_CoinTab_ItemCycle::OnEnable() { StartRoutine(Cycle()); }

void UIPopupStore_CoinTab_ItemCycle::OnDisable() { StopAllRoutines(); }

quill::engine::Routine UIPopupStore_CoinTab_ItemCycle::Cycle() {
    for (;;) {
        if (!Items().empty()) Step();
        co_await quill::engine::WaitForSeconds{Period()};
    }
}

void UIPopupStore_CoinTab_ItemCycle::Step() {
    _lastIndex = _lastIndex < 0 ? 0 : Pick();
    if (auto* item = Items()[static_cast<size_t>(_lastIndex)].Get()) Dress(*item);
}

}  // namespace Quillamor::UIs
