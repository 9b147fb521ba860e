#pragma once

#include "core/buttons/event_game_button.h"

// The bar buttons that run a small flow after their base click.
namespace Quillamor::Events::UIOverlayBar::TopBar {

// The missions, then their popup.
class EventUIOverlayBottomBarMission final : public EventGameButton {
    QUILL_COMPONENT(EventUIOverlayBottomBarMission)
public:
    void OnClickButton() override;
};

// The lucky wheel. Only while it can be clicked: it is locked from its click until its flow has
// opened the wheel, or has been given up.
class EventUIOverlayBarLuckyWheelBtn final : public EventGameButton {
    QUILL_COMPONENT(EventUIOverlayBarLuckyWheelBtn)
public:
    void OnClickButton() override;

private:
    void Unlock() { SetCanClick(true); }
};

class EventUIOverlayBarMailBoxBtn final : public EventGameButton {
    QUILL_COMPONENT(EventUIOverlayBarMailBoxBtn)
public:
    void OnClickButton() override;
};

class EventUIOverlayBarPiggyBankBtn final : public EventGameButton {
    QUILL_COMPONENT(EventUIOverlayBarPiggyBankBtn)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events::UIOverlayBar::TopBar
