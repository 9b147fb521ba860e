#include "features/store/register_store_components.h"

#include "core/framework/register_game_components.h"
#include "features/store/my_iap_button.h"
#include "features/store/my_iap_listener.h"
#include "features/store/ui_popup_store.h"
#include "features/store/ui_popup_store_deal.h"
#include "features/store/ui_popup_store_vip_tab_vip_benefit.h"

namespace Quillamor::UIs {

void RegisterStoreComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupStore, UIPopupStoreDeal, UIPopupStore_VIPTab_VIPBenefit, UIPopupStore_CoinsTab_BaseCoinItemPrefab, MyIAPButton,
                           MyIAPListener>(world);
}

}  // namespace Quillamor::UIs
