#pragma once

#include "core/buttons/event_game_button.h"

namespace Quillamor::Events {

// A lobby button that opens the message popup.
class EventShowUIPopupMsgButton : public EventGameButton {
    QUILL_COMPONENT(EventShowUIPopupMsgButton)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events
