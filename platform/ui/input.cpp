/*
 * Keeps a world's pointer and screen state, dropping the per-frame part on each step.
 */
#include "platform/ui/input.h"

#include "platform/engine/console.h"

namespace quill::ui {

Input& Input::Of(engine::World& world) { return world.Service<Input>(); }

void Input::PressMouse(Vec2 position) {
    _mousePosition = position;
    _mouseButtonDown = true;
}

void Input::SetScreenSize(Vec2 size) {
    // The negated test also refuses a size that is not a number, as comparisons with it are false;
    // `size.x < 1` would let it in.
    if (!(size.x >= 1 && size.y >= 1)) {
        engine::Console::Error("Screen size " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                               " refused; it stays " + std::to_string(_screenSize.x) + " x " + std::to_string(_screenSize.y));
        return;
    }
    _screenSize = size;
}

void Input::StepFrame(const engine::FrameClock&) {
    _touches.clear();
    _mouseButtonDown = false;
}

}  // namespace quill::ui
