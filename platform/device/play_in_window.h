#pragma once

#include "platform/device/window_settings.h"

namespace quill::engine {
class World;
}

namespace quill::device {

// Plays the world in a window until it is closed (or for the settings' frames): each frame takes the window's input, queues
// the frame's sound, steps the world by the time that passed (at most 1/10 s, so a stall does
// not leap the game ahead), draws the UI and shows it, about 60 times a second. The world's
// screen is the window's size. False, with a console line, when no window opens; the world is
// then untouched.
bool PlayInWindow(engine::World& world, const WindowSettings& settings);

}  // namespace quill::device
