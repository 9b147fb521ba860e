/*
 * Works out whether taps can reach an object, and names the first reason they cannot reach a
 * button. A path starts with nothing above it and is extended one object at a time from the top of
 * the hierarchy down, gathering canvas, raycaster and group state. The button check tests the
 * button itself first and then reads the finished path.
 */
#include "platform/ui/input_path.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/exact_component.h"
#include "platform/ui/graphic_raycaster.h"

namespace quill::ui {

// Works on a copy, so siblings can each enter from the same parent path. Once `canvasesShown` or
// `raycastersOn` turns false it stays false for the whole subtree.
InputPath InputPath::Enter(const engine::GameObject& object) const {
    InputPath path = *this;
    for (const auto& component : object.components()) {
        if (AsExactly<Canvas>(*component) != nullptr) {
            path.underCanvas = true;
            path.canvasesShown = path.canvasesShown && component->enabled();
        } else if (AsExactly<GraphicRaycaster>(*component) != nullptr) {
            // Set even for a disabled raycaster, which lets WhyBlocked tell RaycasterOff from
            // NoRaycaster.
            path.underRaycaster = true;
            path.raycastersOn = path.raycastersOn && component->enabled();
        }
    }
    path.groups = groups.Enter(object);
    return path;
}

InputPath InputPathOf(const engine::GameObject& object) {
    // Climbs to the root first and enters objects on the way back down, because each step needs
    // the state above it.
    InputPath above = object.parent() != nullptr ? InputPathOf(*object.parent()) : InputPath{};
    return above.Enter(object);
}

TapBlock WhyBlocked(const Button& button) {
    // The button must be attached to an object; the pointer is not tested.
    const engine::GameObject& object = *button.gameObject();
    if (!object.activeInHierarchy() || object.destroying()) return TapBlock::Inactive;
    if (!button.enabled()) return TapBlock::Disabled;
    if (!button.interactable) return TapBlock::NotInteractable;
    // The path is built after the cheap tests on the button, as it walks every ancestor.
    InputPath path = InputPathOf(object);
    if (!path.groups.interactable) return TapBlock::GroupNotInteractable;
    if (!path.groups.blocksRaycasts) return TapBlock::GroupBlocksRaycasts;
    if (!path.underCanvas || !path.canvasesShown) return TapBlock::Hidden;
    if (!path.underRaycaster) return TapBlock::NoRaycaster;
    if (!path.raycastersOn) return TapBlock::RaycasterOff;
    return TapBlock::None;
}

std::string_view Describe(TapBlock block) {
    switch (block) {
        case TapBlock::None: return "tappable";
        case TapBlock::Inactive: return "inactive";
        case TapBlock::Disabled: return "disabled";
        case TapBlock::NotInteractable: return "not interactable";
        case TapBlock::GroupNotInteractable: return "group not interactable";
        case TapBlock::GroupBlocksRaycasts: return "group lets taps through";
        case TapBlock::Hidden: return "not on a shown canvas";
        case TapBlock::NoRaycaster: return "no raycaster";
        case TapBlock::RaycasterOff: return "raycaster off";
    }
    return "unknown";
}

}  // namespace quill::ui
