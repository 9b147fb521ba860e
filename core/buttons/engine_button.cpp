/*
 * Finds the engine button that shares an object with a game button, searching anew on each call
 * and naming the component type and object when there is none.
 */
#include "core/buttons/engine_button.h"

#include <string>

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Events {

quill::ui::Button* EngineButtonOf(const quill::engine::Component& gameButton) {
    quill::ui::Button* button = gameButton.GetComponent<quill::ui::Button>();
    if (button == nullptr)
        quill::engine::Console::Error(std::string(gameButton.TypeName()) + " on '" + gameButton.gameObject()->name() +
                                      "' has no Button");
    return button;
}

}  // namespace Quillamor::Events
