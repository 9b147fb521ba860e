#pragma once

#include <string>
#include <vector>

#include "core/buttons/event_game_button.h"
#include "core/popups/ui_popup_error.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

// The alert's shown buttons as a player reads them: by their captions, in row order.
namespace quill::testing {

inline std::vector<std::string> AlertCaptions(const Quillamor::UIs::UIPopupError& alert) {
    std::vector<std::string> captions;
    for (quill::engine::GameObject* child : alert.h_layout->gameObject()->children())
        if (child->activeSelf()) captions.push_back(child->GetComponent<Quillamor::Events::EventGameButton>()->txt_btnName->text);
    return captions;
}

// The shown button captioned `caption`, or null.
inline quill::ui::Button* AlertButton(const Quillamor::UIs::UIPopupError& alert, const std::string& caption) {
    for (quill::engine::GameObject* child : alert.h_layout->gameObject()->children())
        if (child->activeSelf() && child->GetComponent<Quillamor::Events::EventGameButton>()->txt_btnName->text == caption)
            return child->GetComponent<quill::ui::Button>();
    return nullptr;
}

}  // namespace quill::testing
