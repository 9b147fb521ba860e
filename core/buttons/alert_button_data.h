#pragma once

#include <memory>
#include <string>

#include "core/buttons/event_game_button.h"
#include "platform/engine/math_types.h"
#include "platform/ui/sprite.h"

namespace Quillamor::Data {

// One button of an alert: its caption and the caption's colour, an optional picture, and the
// answer it gives. The alert's record keeps a list of them as its `ButtonData`.
struct AlertButtonData {
    std::string name;
    quill::engine::Color color;
    std::shared_ptr<quill::ui::Sprite> image;
    Quillamor::Events::EventGameButton::ButtonType type = Quillamor::Events::EventGameButton::ButtonType::confirm;
};

}  // namespace Quillamor::Data
