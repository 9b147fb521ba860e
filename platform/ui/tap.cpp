#include "platform/ui/tap.h"

#include <string>

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_updater.h"
#include "platform/ui/input_path.h"
#include "platform/ui/raycast.h"

namespace quill::ui {
namespace {

bool Reaches(const Button& button, const char* what) {
    TapBlock block = WhyBlocked(button);
    if (block == TapBlock::None) return true;
    engine::Console::Info(std::string(what) + " on '" + button.gameObject()->name() + "' did nothing: " +
                          std::string(Describe(block)));
    return false;
}

}  // namespace

bool Press(Button& button) {
    if (!Reaches(button, "Press")) return false;
    button._pressed = true;
    button.onPointerDown();
    return true;
}

bool Release(Button& button) {
    if (!button._pressed) return false;
    // Cleared before the handlers run, so a handler that releases the same button again gets false
    // instead of a second click.
    button._pressed = false;
    button.onPointerUp();
    // The handlers may have closed the screen the button is on.
    if (!Reaches(button, "Release")) return false;
    button.onClick();
    return true;
}

bool Cancel(Button& button) {
    if (!button._pressed) return false;
    button._pressed = false;
    button.onPointerUp();
    return true;
}

// A blocked press ends the tap here, with one console line and no release.
bool Tap(Button& button) { return Press(button) && Release(button); }

bool TapAt(engine::World& world, Vec2 screenPoint) {
    // The hit test needs rects that match the current layout.
    UpdateCanvases(world);
    Button* button = ButtonAt(world, screenPoint);
    if (button == nullptr) {
        engine::Console::Info("Tap at (" + std::to_string(screenPoint.x) + ", " + std::to_string(screenPoint.y) +
                              ") reached no button");
        return false;
    }
    return Tap(*button);
}

}  // namespace quill::ui
