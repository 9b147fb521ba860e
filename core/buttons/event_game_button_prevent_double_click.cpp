/*
 * Locks the engine button after a click and unlocks it in OnEnable.
 */
#include "core/buttons/event_game_button_prevent_double_click.h"

#include "core/buttons/engine_button.h"

namespace Quillamor::Events {

void EventGameButtonPreventDoubleClick::OnEnable() {
    if (quill::ui::Button* button = EngineButtonOf(*this)) button->interactable = true;
}

// The lock follows even when CanClick is off and the base refused the click.
void EventGameButtonPreventDoubleClick::OnClickButton() {
    EventGameButton::OnClickButton();
    if (quill::ui::Button* button = EngineButtonOf(*this)) button->interactable = false;
}

}  // namespace Quillamor::Events
