#pragma once

#include "core/buttons/event_game_button.h"

namespace Quillamor::Events {

// A silent button that acts once: its click makes the engine button non-interactable, so later
// taps do nothing until the object is enabled again.
class EventGameButtonPreventDoubleClick : public EventGameButton {
    QUILL_COMPONENT(EventGameButtonPreventDoubleClick)
public:
    void OnClickButton() override;
    // No sound.
    void PlayBtnOnClickSound() override {}

protected:
    void OnEnable() override;
};

}  // namespace Quillamor::Events
