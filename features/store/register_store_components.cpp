#include "features/store/register_store_components.h"

#include "core/framework/register_game_components.h"
#include "features/store/event_ui_popup_store_props_select_btn.h"
#include "features/store/event_ui_popup_store_vip_item_select_btn.h"
#include "features/store/my_iap_button.h"
#include "features/store/my_iap_listener.h"
#include "features/store/store_buttons.h"
#include "features/store/ui_popup_store.h"
#include "features/store/ui_popup_store_coins_tab.h"
#include "features/store/ui_popup_store_deal.h"
#include "features/store/ui_popup_store_deal_count_down_handler.h"
#include "features/store/ui_popup_store_props_tab.h"
#include "features/store/ui_popup_store_vip_tab.h"
#include "features/store/ui_popup_store_vip_tab_vip_benefit.h"

namespace Quillamor::UIs {

void RegisterStoreComponents(quill::engine::World& world) {
    using namespace Quillamor::Events;
    RegisterGameComponents<UIPopupStore, UIPopupStoreDeal, UIPopupStore_VIPTab_VIPBenefit, UIPopupStore_CoinsTab_BaseCoinItemPrefab, MyIAPButton,
                           MyIAPListener, UIPopupStore_CoinsTab, UIPopupStore_PropsTab, UIPopupStore_VipTab,
                           UIPopupStore_CoinTab_ItemLightingHandler, UIPopupStore_CoinTab_ItemStarHandler, UIPopupStoreDeal_CountDownHandler,
                           EventUIPopupStore_PropsSelectBtn, EventUIPopupStore_VIPItemSelectBtn, EventUIPopupStore_SwitchTabBtn,
                           EventUIPopupStore_TogglePanelBtn, PrefabUIPopupStore_VIPTab_ShowVIPBenefitBtn>(world);
}

}  // namespace Quillamor::UIs
