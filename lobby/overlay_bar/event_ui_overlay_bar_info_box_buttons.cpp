#include "lobby/overlay_bar/event_ui_overlay_bar_info_box_buttons.h"

namespace Quillamor::Events::UIOverlayBar::TopBar {

// A bar without a box is skipped.
void EventUIOverlayBarInfoBoxBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    UIOverlayBar_LobbyTopBar* topBar = _lobbyTopBar.Get();
    if (topBar == nullptr) return;
    if (auto* box = (topBar->*_own)._infoBox.Get()) box->OperateAfterButtonAction();
    if (auto* box = (topBar->*_other)._infoBox.Get()) box->OnCloseInfoBox();
}

void EventUIOverlayBarInfoBoxBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_lobbyTopBar", _lobbyTopBar);
}

}  // namespace Quillamor::Events::UIOverlayBar::TopBar
