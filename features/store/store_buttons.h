#pragma once

#include "core/buttons/event_game_button.h"
#include "features/store/ui_popup_store_props_tab_type.h"
#include "features/store/ui_popup_store_tab.h"

namespace Quillamor::UIs {
class UIPopupStore;
class UIPopupStore_PropsTab;
}

namespace Quillamor::Events {

// A tab switch of the store: shows its tab.
class EventUIPopupStore_SwitchTabBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupStore_SwitchTabBtn)
public:
    Quillamor::UIs::UIPopupStoreTab _selectedTab{};
    quill::engine::Ref<Quillamor::UIs::UIPopupStore> _storePopUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

// A panel switch of the props tab: shows its panel.
class EventUIPopupStore_TogglePanelBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupStore_TogglePanelBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupStore_PropsTab> _storePropsTabPopupUI;
    Quillamor::UIs::UIPopupStorePropsTab _propsType{};

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

// Opens the VIP benefits over the store.
class PrefabUIPopupStore_VIPTab_ShowVIPBenefitBtn : public EventGameButton {
    QUILL_COMPONENT(PrefabUIPopupStore_VIPTab_ShowVIPBenefitBtn)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events
