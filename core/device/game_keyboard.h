#pragma once

#include "platform/engine/world.h"
#include "platform/sdk/on_screen_keyboard.h"

namespace Quillamor {

// The on-screen keyboard game code types into: one per world (`GameKeyboard::Of(world)`).
// Start-up (or a test) hands it the keyboard with Use, and clears it with Use(nullptr) before the
// keyboard goes; without one, `keyboard()` is null.
class GameKeyboard {
public:
    static GameKeyboard& Of(quill::engine::World& world) { return world.Service<GameKeyboard>(); }

    void Use(quill::sdk::OnScreenKeyboard* keyboard) { _keyboard = keyboard; }
    quill::sdk::OnScreenKeyboard* keyboard() const { return _keyboard; }

private:
    quill::sdk::OnScreenKeyboard* _keyboard = nullptr;
};

}  // namespace Quillamor
