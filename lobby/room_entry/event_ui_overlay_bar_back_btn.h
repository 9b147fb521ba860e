#pragma once

#include "core/buttons/event_game_button.h"

namespace Quillamor::Events {

// The top bar's way back to the lobby: shown only while a room is loaded, not interactable while
// the room's reels spin (a manual spin or auto-spin), and a click runs "On Back Btn". A second
// click while that flow is on its way does nothing (the flow's start refuses it).
class EventUIOverlayBarBackBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIOverlayBarBackBtn)
public:
    // Shown exactly when not in the lobby; left alone when already so.
    void ToggleBtn(bool isInLobby);
    void OnClickButton() override;

protected:
    // The base start, then the lobby flag's observer (never removed: the button lives as long as
    // the bar).
    void Start() override;
    void Update() override;
};

}  // namespace Quillamor::Events
