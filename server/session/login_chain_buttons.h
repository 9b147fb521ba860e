#pragma once

#include "core/buttons/event_game_button.h"

// Buttons that start a login chain after their base click.
namespace Quillamor::Events::UIMain {

// The device login chain.
class EventGameStartButton : public EventGameButton {
    QUILL_COMPONENT(EventGameStartButton)
public:
    void OnClickButton() override;
};

// The Facebook login chain.
class Event_UIMainFBLoginBtn : public EventGameButton {
    QUILL_COMPONENT(Event_UIMainFBLoginBtn)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events::UIMain
