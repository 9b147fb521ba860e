#pragma once

#include "platform/ui/rect.h"

namespace quill::engine {
class World;
}

namespace quill::ui {

class Button;

// The headless input path: what a finger does to buttons, for tests and the headless app. Each
// checks that a tap reaches the button (WhyBlocked in input_path.h); a blocked one does nothing
// but write a console line saying why.

// Pointer down on the button. True when it reached it.
bool Press(Button& button);
// Pointer up on a pressed button, then the click when a tap still reaches it. True when it
// clicked.
bool Release(Button& button);
// Pointer up on a pressed button without the click: the finger left the button before it was
// lifted. True when the button was pressed.
bool Cancel(Button& button);
// Press and release. True when it clicked.
bool Tap(Button& button);
// A tap at a screen point (pixels from the lower-left corner), brought up to date first: goes to
// ButtonAt (raycast.h). True when a button clicked.
bool TapAt(engine::World& world, Vec2 screenPoint);

}  // namespace quill::ui
