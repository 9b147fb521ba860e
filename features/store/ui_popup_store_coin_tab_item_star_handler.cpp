#include "features/store/ui_popup_store_coin_tab_item_star_handler.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void UIPopupStore_CoinTab_ItemStarHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_starObjs", _starObjs);
    v("_lastIndex", _lastIndex);
}

int32_t UIPopupStore_CoinTab_ItemStarHandler::Pick() {
    if (auto* last = _starObjs[static_cast<size_t>(_lastIndex)].Get())
        for (const auto& star : last->_starEffectObjs)
            if (star) star->SetActive(false);
    return world().random().Range(0, static_cast<int32_t>(_starObjs.size()));
}

void UIPopupStore_CoinTab_ItemStarHandler::Dress(UIPopupStore_CoinsTab_BaseCoinItemPrefab& item) {
    if (item._starEffectObjs.empty()) return;
    const int32_t chosen = world().random().Range(0, static_cast<int32_t>(item._starEffectObjs.size()));
    if (auto* star = item._starEffectObjs[static_cast<size_t>(chosen)].Get()) star->SetActive(true);
}

}  // namespace Quillamor::UIs
