/*
 * Gives layouts their list of children to place and turns a top-left offset into an anchored
 * position.
 */
#include "platform/ui/layout_group.h"

#include "platform/engine/game_object.h"
#include "platform/ui/exact_component.h"

namespace quill::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const engine::GameObject* child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        if (auto* rect = ExactComponent<RectTransform>(*child)) out.push_back(rect);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 offset, Vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // Anchored positions locate the pivot with y up, hence the sign change. Offset (10, 20), size
    // (100, 40) and a centred pivot give (60, -40).
    child.anchoredPosition = {offset.x + size.x * child.pivot.x, -(offset.y + size.y * (1 - child.pivot.y))};
}

}  // namespace quill::ui
