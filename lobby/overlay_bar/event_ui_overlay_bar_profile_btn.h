#pragma once

#include "core/buttons/event_game_button.h"

// The profile button: the profile popup on its profile tab. It shows only in the lobby.
namespace Quillamor::Events::UIs::UIOverlayBar::TopBar {

class EventUIOverlayBarProfileBtn final : public EventGameButton {
    QUILL_COMPONENT(EventUIOverlayBarProfileBtn)
public:
    void OnClickButton() override;
    // The lobby flag's observer: shown exactly in the lobby.
    void ToggleShown(bool isInLobby);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillamor::Events::UIs::UIOverlayBar::TopBar
