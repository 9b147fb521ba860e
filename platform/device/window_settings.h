#pragma once

#include <optional>
#include <string>

namespace quill::device {

// The window the game plays in: the game's screen in pixels (what the UI lays out for) and the
// scale it is shown at on the desktop (0.5 shows a 1920 x 1080 screen in a 960 x 540 window).
struct WindowSettings {
    int width = 1920;
    int height = 1080;
    float scale = 0.5f;
    std::string title = "Quillamor";
    int frames = 0;  // frames to play before the window closes by itself; 0 until it is closed
};

// What the command line asks for: `--display window` plays in a window, `--display headless`
// runs without one; without the flag, a window when a display is there ($DISPLAY or
// $WAYLAND_DISPLAY set). `--window-size WxH` (each 1..8192) and `--window-scale S` (0.1..4) set
// the window; a value out of range or unreadable is refused with a console line and the default
// kept. Empty for headless.
std::optional<WindowSettings> WindowFromCommandLine(int argc, char** argv);

}  // namespace quill::device
