#pragma once

#include "core/buttons/event_game_button.h"
#include "core/popups/pop_up_ui_type.h"

// The bar buttons that open one popup each after their base click: no close callback, no data,
// no delay, no swap.
namespace Quillamor::Events::UIOverlayBar::TopBar {

class EventUIOverlayBarPopupBtn : public EventGameButton {
public:
    Quillamor::Mgrs::PopUpUIType PopupType() const { return _popupType; }
    void OnClickButton() override;

protected:
    explicit EventUIOverlayBarPopupBtn(Quillamor::Mgrs::PopUpUIType popupType) : _popupType(popupType) {}

private:
    Quillamor::Mgrs::PopUpUIType _popupType;
};

#define QUILL_OVERLAY_BAR_POPUP_BUTTON(Name, Type)                                   \
    class Name final : public EventUIOverlayBarPopupBtn {                             \
        QUILL_COMPONENT(Name)                                                         \
    public:                                                                           \
        Name() : EventUIOverlayBarPopupBtn(Quillamor::Mgrs::PopUpUIType::Type) {}     \
    };

QUILL_OVERLAY_BAR_POPUP_BUTTON(EventUIOverlayBarBuyBtn, Store)
QUILL_OVERLAY_BAR_POPUP_BUTTON(EventUIOverlayBarStore, Store)
QUILL_OVERLAY_BAR_POPUP_BUTTON(EventUIOverlayBarDealBtn, StoreDeal)
QUILL_OVERLAY_BAR_POPUP_BUTTON(EventUIOverlayBarVPBarBuyVIPBtn, Store_VIPTab)
QUILL_OVERLAY_BAR_POPUP_BUTTON(EventUIOverlayBarFriendList, FriendList)
QUILL_OVERLAY_BAR_POPUP_BUTTON(EventUIOverlayBarSettingBtn, Profile_TabSetting)
QUILL_OVERLAY_BAR_POPUP_BUTTON(EventUIOverlayBottomBarRanking, Ranking)

#undef QUILL_OVERLAY_BAR_POPUP_BUTTON

}  // namespace Quillamor::Events::UIOverlayBar::TopBar
