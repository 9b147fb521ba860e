#include "lobby/overlay_bar/event_ui_overlay_bar_flow_buttons.h"

#include "lobby/overlay_bar/task_ui_overlay_bar_flows.h"
#include "platform/engine/delegate.h"

namespace Quillamor::Events::UIOverlayBar::TopBar {

void EventUIOverlayBottomBarMission::OnClickButton() {
    EventGameButton::OnClickButton();
    TaskUIOverlayBar_LobbyBottomBar_OnClickMissionBtn{}.Init();
}

void EventUIOverlayBarLuckyWheelBtn::OnClickButton() {
    if (!CanClick()) return;
    EventGameButton::OnClickButton();
    SetCanClick(false);
    TaskUIOverlayBar_LobbyBottomBar_OnClickLuckyWheelBtn flow;
    flow.cb = quill::engine::Callback<>::Method(this, &EventUIOverlayBarLuckyWheelBtn::Unlock);
    flow.Init();
}

void EventUIOverlayBarMailBoxBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    TaskUIOverlayBar_LobbyTopBar_OnClickPPlayerMailBoxBtn{}.Init();
}

void EventUIOverlayBarPiggyBankBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    TaskUIOverlayBar_LobbyTopBar_OnClickPiggyBtn{}.Init();
}

}  // namespace Quillamor::Events::UIOverlayBar::TopBar
