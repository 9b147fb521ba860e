#pragma once

#include "platform/engine/component.h"
#include "platform/ui/button.h"

namespace Quillamor::Events {

// The engine button on the object of a game button; null, with an error line on the console, when
// the object has none.
quill::ui::Button* EngineButtonOf(const quill::engine::Component& gameButton);

}  // namespace Quillamor::Events
