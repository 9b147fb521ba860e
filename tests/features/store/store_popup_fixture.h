#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/popups/pop_up_ui_type.h"
#include "features/store/ui_popup_store.h"
#include "features/store/ui_popup_store_coins_tab.h"
#include "features/store/ui_popup_store_deal.h"
#include "features/store/ui_popup_store_props_tab.h"
#include "features/store/ui_popup_store_vip_tab.h"
#include "features/store/ui_popup_store_vip_tab_vip_benefit.h"
#include "platform/render/ui_renderer.h"
#include "tests/features/store/purchase_flow_fixture.h"

namespace Quillamor::Store::Testing {

// The purchase scene with the store's popups opened through the popup factory: the catalogue,
// the player and the special sale from the stand-in server, three VIP badges in the player store.
class StorePopupTest : public PurchaseFlowTest {
protected:
    Quillamor::Mgrs::GameMgr_SpecialPromotionHandler* sale = nullptr;
    std::vector<std::shared_ptr<quill::ui::Sprite>> badges;
    quill::render::FontLibrary fonts;

    void SetUp() override;

    // Asks the server for the player record and the special sale.
    void LoadPlayerAndSale();
    // Opens a popup type through the popup handler; steps until it shows and its buttons take taps.
    template <class TPopup>
    TPopup* Open(Quillamor::Mgrs::PopUpUIType type) {
        popups->CreateUIPopup(type, {}, nullptr, 0, false, false);
        StepUntil([&] { return dynamic_cast<TPopup*>(popups->CurrentPopup()) != nullptr; }, 30);
        Step();
        return dynamic_cast<TPopup*>(popups->CurrentPopup());
    }
    UIs::UIPopupStore* OpenStore(Quillamor::Mgrs::PopUpUIType type = Quillamor::Mgrs::PopUpUIType::Store) {
        return Open<UIs::UIPopupStore>(type);
    }
    template <class TTab>
    static TTab* Tab(UIs::UIPopupStore& store, UIs::UIPopupStore::StoreTab tab) {
        return dynamic_cast<TTab*>(store._tabs.at(static_cast<size_t>(tab)).Get());
    }
    // The tab shown: the one whose object is active (Count when none or several are).
    static UIs::UIPopupStore::StoreTab ShownTab(const UIs::UIPopupStore& store);
    // Taps the engine button on an object of the popup (by its path under the popup).
    bool TapAt(quill::engine::Component& popup, const std::string& path);
    void Screenshot(const std::string& name);
};

}  // namespace Quillamor::Store::Testing
