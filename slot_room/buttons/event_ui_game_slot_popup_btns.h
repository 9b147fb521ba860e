#pragma once

#include "core/buttons/event_game_button.h"

namespace Quillamor::Events {

// The pay table of the room, opened from the bottom bar.
class EventUIGameSlotPayTableBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIGameSlotPayTableBtn)
public:
    void OnClickButton() override;
};

// The booster ("props") popup, opened from the bottom bar while the room has its slot manager.
class EventUIGameSlotPropsBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIGameSlotPropsBtn)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events
