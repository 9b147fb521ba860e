#pragma once

#include <SDL2/SDL.h>

#include "platform/device/game_window.h"

namespace quill::test {

// A left click at the window pixel that shows a screen point, as the desktop sends one: button
// down and up, waiting for the window's next Pump.
inline void ClickInWindow(const device::GameWindow& window, ui::Vec2 screenPoint) {
    int x = 0, y = 0;
    window.WindowPixel(screenPoint, x, y);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

}  // namespace quill::test
