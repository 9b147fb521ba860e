#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/device/game_window.h"
#include "tests/support/virtual_display.h"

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

// The game's 1920 x 1080 screen in a window at half size on a virtual display of its own; the
// window goes before the display.
struct GameScreenWindow {
    VirtualDisplay display;
    std::unique_ptr<device::GameWindow> window;
    std::string error;

    bool Open() {
        if (!display.Start()) {
            error = display.Error();
            return false;
        }
        window = device::GameWindow::Open({.width = 1920, .height = 1080, .scale = 0.5f}, error);
        return window != nullptr;
    }
};

}  // namespace quill::test
