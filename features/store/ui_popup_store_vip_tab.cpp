#include "features/store/ui_popup_store_vip_tab.h"

#include <algorithm>

#include "features/store/store_flag.h"
#include "features/store/store_slot.h"
#include "features/store/ui_popup_store.h"
#include "platform/data/try_parse.h"
#include "server/records/player_data.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"

namespace Quillamor::UIs {

void UIPopupStore_VipTab::Fields(quill::engine::FieldVisitor& v) {
    v("_vipItemtPrefab", _vipItemtPrefab);
    v("_vipItemContainer", _vipItemContainer);
    v("_vipProgressUI", _vipProgressUI);
    v("_currentVIPHeadBorder", _currentVIPHeadBorder);
    v("_nextVIPHeadBorder", _nextVIPHeadBorder);
    v("_storePopup", _storePopup);
}

void UIPopupStore_VipTab::Init(const std::vector<Quillamor::API::GameProductReply::IAPInfo>& /*iapInfo*/, UIPopupStore* storePopup) {
    _storePopup = storePopup;
    BuildItems();
    const auto* record = storePopup != nullptr ? storePopup->Data().get() : nullptr;
    ShowPlayer(record != nullptr ? record->_playerInfo.get() : nullptr);
}

void UIPopupStore_VipTab::BuildItems() {
    DestroySlots(world(), _vipItemsInstances);
    const auto* store = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_gameProductHandler);
    if (store == nullptr || store->_gameProduct == nullptr) return;
    const auto& products = store->_gameProduct->vip;
    for (size_t i = 0; i < products.size(); ++i) {
        auto* item = InstantiateSlot<Item>(world(), _vipItemtPrefab, _vipItemContainer.Get(), "VIP item");
        if (item == nullptr) return;
        const auto& product = products[i];
        Item::Data data;
        data._vipIndex = static_cast<int32_t>(i);
        data._vipAmount = Item::VipAmountOf(product.name);
        data._vipPrice = product.price;
        data._isHotSelling = IsTrueFlag(product.hotSelling);
        data._isAdminChoice = IsTrueFlag(product.adminChoice);
        item->_vipTabPopupUI = this;
        item->Init(data, product);
        _vipItemsInstances.push_back(item);
    }
}

void UIPopupStore_VipTab::ShowPlayer(const PlayerData* player) {
    if (player != nullptr && _vipProgressUI) _vipProgressUI->Init(*player);
    int32_t level = 0;
    if (player != nullptr) quill::data::TryParse(player->currentVipLevelNumber, level);
    ShowBadgeOfLevel(_currentVIPHeadBorder.Get(), level);
    ShowBadgeOfLevel(_nextVIPHeadBorder.Get(), level + 1);
}

void UIPopupStore_VipTab::ShowBadgeOfLevel(quill::ui::Image* image, int32_t level) {
    if (image == nullptr) return;
    auto* players = Quillamor::Mgrs::PlayerMgr::instance();
    const auto* badges = players != nullptr ? &players->_vipIconSprite : nullptr;
    std::shared_ptr<quill::ui::Sprite> badge;
    if (badges != nullptr && !badges->empty()) {
        const int64_t last = static_cast<int64_t>(badges->size()) - 1;
        badge = (*badges)[static_cast<size_t>(std::clamp<int64_t>(int64_t{level} - 1, 0, last))];
    }
    image->sprite = badge;
    image->gameObject()->SetActive(badge != nullptr);
}

}  // namespace Quillamor::UIs
