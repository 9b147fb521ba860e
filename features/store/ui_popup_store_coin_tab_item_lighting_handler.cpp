#include "features/store/ui_popup_store_coin_tab_item_lighting_handler.h"

#include <string>

#include "core/debug/game_log.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void UIPopupStore_CoinTab_ItemLightingHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_lightingAnimators", _lightingAnimators);
    v("_lastIndex", _lastIndex);
}

int32_t UIPopupStore_CoinTab_ItemLightingHandler::Pick() {
    const auto count = static_cast<int32_t>(_lightingAnimators.size());
    // With one package there is no other to light: it lights again.
    if (count <= 1) return 0;
    // A draw among the others: the indices past the last one shift up by one.
    const int32_t drawn = world().random().Range(0, count - 1);
    return drawn >= _lastIndex ? drawn + 1 : drawn;
}

void UIPopupStore_CoinTab_ItemLightingHandler::Dress(UIPopupStore_CoinsTab_BaseCoinItemPrefab& item) {
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, "Lighting _lastIndex : " + std::to_string(_lastIndex));
    if (item._lightAnimator) item._lightAnimator->Play(UIPopupStore_CoinsTab_BaseCoinItemPrefab::ANIAMTION_NAME);
}

}  // namespace Quillamor::UIs
