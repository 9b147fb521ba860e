#include <array>

#include "app/popups/feature_rows.h"
#include "app/popups/open_popup.h"
#include "app/popups/player_store.h"
#include "features/boosters/ui_popup_props.h"
#include "features/store/ui_popup_store.h"
#include "features/store/ui_popup_store_deal.h"
#include "features/store/ui_popup_store_vip_tab_vip_benefit.h"
#include "platform/data/try_parse.h"
#include "server/state/game_mgr.h"

namespace Quillamor::App {

namespace {

using namespace Quillamor::Data::UIPopups;
using Quillamor::Mgrs::GameMgr;
using Quillamor::Mgrs::PopUpUIType;
using Quillamor::UIs::UIPopupBase;

UIPopupBase* OpenStoreOnTab(PopupRequest& request, Quillamor::UIs::UIPopupStore::StoreTab tab) {
    auto record = std::make_shared<DataUIPopupStore>();
    record->_selectedTab = tab;
    if (auto* products = GameMgr::Find(&GameMgr::_gameProductHandler)) record->_gameProductInfo = products->_gameProduct;
    record->_playerInfo = StoredPlayer();
    return OpenPopup<Quillamor::UIs::UIPopupStore>(request, Prefabs(request)._popupUIStorePrefab, PopupHolder::System, record,
                                        Quillamor::Mgrs::SFXClipType::EnterShopClip);
}

UIPopupBase* OpenStore(PopupRequest& request) { return OpenStoreOnTab(request, Quillamor::UIs::UIPopupStore::StoreTab::Coins); }

UIPopupBase* OpenStoreVipTab(PopupRequest& request) {
    return OpenStoreOnTab(request, Quillamor::UIs::UIPopupStore::StoreTab::Vip);
}

UIPopupBase* OpenStoreDeal(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupStoreDeal>();
    if (auto* sale = GameMgr::Find(&GameMgr::_specialPromotionHandler))
        record->_specialPromotionlInfo = sale->_specialPromotionlInfo;
    return OpenPopup<Quillamor::UIs::UIPopupStoreDeal>(request, Prefabs(request)._popupUIStoreDealPrefab, PopupHolder::System,
                                            record, Quillamor::Mgrs::SFXClipType::EnterShopClip);
}

UIPopupBase* OpenVipBenefit(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupStore_VIPTab_VIPBenefit>();
    if (auto player = StoredPlayer()) quill::data::TryParse(player->currentVipLevelNumber, record->_vipLv);
    return OpenPopup<Quillamor::UIs::UIPopupStore_VIPTab_VIPBenefit>(request, Prefabs(request)._popupUIStore_VIPTab_VIPBenefit,
                                                          PopupHolder::System, record);
}

UIPopupBase* OpenProps(PopupRequest& request) {
    return OpenPopup<Quillamor::UIs::UIPopupProps>(request, Prefabs(request)._popupUIPropsPrefab, PopupHolder::System,
                                        std::make_shared<DataUIPopupProps>());
}

// `Store` and `Store_VIPTab` are separate types that lead to the same popup class.
constexpr std::array kRows{
    PopupRowEntry{PopUpUIType::Store, OpenStore},
    PopupRowEntry{PopUpUIType::Store_VIPTab, OpenStoreVipTab},
    PopupRowEntry{PopUpUIType::StoreDeal, OpenStoreDeal},
    PopupRowEntry{PopUpUIType::Store_VIPTab_VIPBenefit, OpenVipBenefit},
    PopupRowEntry{PopUpUIType::Props, OpenProps},
};

}  // namespace

std::span<const PopupRowEntry> StorePopupRows() { return kRows; }

}  // namespace Quillamor::App
