#pragma once

#include <string_view>

#include "platform/ui/canvas_group.h"

namespace quill::ui {

class Button;

// What the objects from the top of the hierarchy down to one object allow a tap.
struct InputPath {
    bool underCanvas = false;
    bool canvasesShown = true;    // no disabled canvas above
    bool underRaycaster = false;  // at least one raycaster above
    bool raycastersOn = true;     // none of them switched off
    GroupState groups;

    // The path below `object`, given the path above it.
    InputPath Enter(const engine::GameObject& object) const;
    // Whether graphics on this path take taps at all.
    bool Receives() const { return underCanvas && canvasesShown && underRaycaster && raycastersOn && groups.blocksRaycasts; }
};

InputPath InputPathOf(const engine::GameObject& object);

// Why a tap does not reach a button, in the order they are checked.
enum class TapBlock {
    None,
    Inactive,             // the object is not active in the hierarchy
    Disabled,             // the button component is disabled
    NotInteractable,      // the button's own switch
    GroupNotInteractable, // a canvas group above
    GroupBlocksRaycasts,  // a canvas group above lets taps through
    Hidden,               // not on a canvas, or a canvas above is disabled
    NoRaycaster,          // no raycaster above
    RaycasterOff,         // a raycaster above is switched off
};

TapBlock WhyBlocked(const Button& button);
// "tappable" for None, else a few words ("not interactable", "raycaster off", ...).
std::string_view Describe(TapBlock block);

}  // namespace quill::ui
