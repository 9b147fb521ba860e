#pragma once

#include "core/buttons/event_game_button.h"

namespace Quillamor::Events {

// An alert's reconnect button: its click is the plain button's (sound and effect) only.
class EventUIPopupError_ReconnectBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupError_ReconnectBtn)
public:
    // Logs "LoadGame" under UI.
    void LoadGame();
};

}  // namespace Quillamor::Events
