#include "features/store/store_buttons.h"

#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "features/store/ui_popup_store.h"
#include "features/store/ui_popup_store_props_tab.h"
#include "platform/engine/console.h"

namespace Quillamor::Events {

void EventUIPopupStore_SwitchTabBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_selectedTab", _selectedTab);
    v("_storePopUI", _storePopUI);
}

void EventUIPopupStore_SwitchTabBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_storePopUI) _storePopUI->ToggleTab(_selectedTab);
}

void EventUIPopupStore_TogglePanelBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_storePropsTabPopupUI", _storePropsTabPopupUI);
    v("_propsType", _propsType);
}

void EventUIPopupStore_TogglePanelBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_storePropsTabPopupUI) _storePropsTabPopupUI->TogglePropsPanel(_propsType);
}

void PrefabUIPopupStore_VIPTab_ShowVIPBenefitBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    if (ui == nullptr || ui->_uiPopupHandler.Get() == nullptr) {
        quill::engine::Console::Error("PrefabUIPopupStore_VIPTab_ShowVIPBenefitBtn: no popup handler to open the VIP benefits");
        return;
    }
    // At once, over the store that asked for it: a request that waited for the store to close would
    // leave the tap without an answer while the player is looking at the store.
    ui->_uiPopupHandler->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::Store_VIPTab_VIPBenefit, {}, nullptr, 0, false, true);
}

}  // namespace Quillamor::Events
