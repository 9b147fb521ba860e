#pragma once

#include <string>

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"
#include "platform/sdk/on_screen_keyboard.h"

namespace Quillamor::UIs {
class UIPopupProfile;
}

namespace Quillamor::Events {

// Opens the on-screen keyboard for a new nickname and, when the player presses done, sends it
// and builds the profile tab again. The typed text is kept to the name length while the keyboard
// is up; a cancelled or lost keyboard, or a blank name, renames nothing.
class EventUIPopupProfileChangePlayerNameBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProfileChangePlayerNameBtn)
public:
    static constexpr const char* kPlaceholder = "Enter new name";

    quill::engine::Ref<Quillamor::UIs::UIPopupProfile> _profilePopUI;
    bool _iskBoardOpen = false;
    quill::sdk::OnScreenKeyboard* _OSKeyboard = nullptr;
    std::string _kBoardString;

    void OnClickButton() override;
    void Update() override;
    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void KeyboardClosed(quill::sdk::KeyboardStatus status);
};

}  // namespace Quillamor::Events
