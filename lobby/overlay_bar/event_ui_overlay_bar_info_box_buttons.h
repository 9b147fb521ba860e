#pragma once

#include "core/buttons/event_game_button.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar.h"

// The level and VIP bars as buttons: each opens or closes its own info box and closes the other.
namespace Quillamor::Events::UIOverlayBar::TopBar {

class EventUIOverlayBarInfoBoxBtn : public EventGameButton {
public:
    using Bar = UIOverlayBar_LobbyTopBar::ProgressBar UIOverlayBar_LobbyTopBar::*;

    quill::engine::Ref<UIOverlayBar_LobbyTopBar> _lobbyTopBar;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    EventUIOverlayBarInfoBoxBtn(Bar own, Bar other) : _own(own), _other(other) {}

private:
    Bar _own;
    Bar _other;
};

class EventUIOverlayBarExpBarBtn final : public EventUIOverlayBarInfoBoxBtn {
    QUILL_COMPONENT(EventUIOverlayBarExpBarBtn)
public:
    EventUIOverlayBarExpBarBtn() : EventUIOverlayBarInfoBoxBtn(&UIOverlayBar_LobbyTopBar::_lvProgressBar, &UIOverlayBar_LobbyTopBar::_vpProgressBar) {}
};

class EventUIOverlayBarVPBarBtn final : public EventUIOverlayBarInfoBoxBtn {
    QUILL_COMPONENT(EventUIOverlayBarVPBarBtn)
public:
    EventUIOverlayBarVPBarBtn() : EventUIOverlayBarInfoBoxBtn(&UIOverlayBar_LobbyTopBar::_vpProgressBar, &UIOverlayBar_LobbyTopBar::_lvProgressBar) {}
};

}  // namespace Quillamor::Events::UIOverlayBar::TopBar
