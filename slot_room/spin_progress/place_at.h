#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/math_types.h"
#include "platform/ui/rect_transform.h"

namespace Quillamor::UIs {

// Puts an object at a world position so that it stays there: a UI object's anchored position
// takes the move at once, since the first placement of a rect not yet placed (one just built)
// would otherwise write its layout's position over it.
inline void PlaceAt(quill::engine::GameObject& object, quill::engine::Vec3 world) {
    const quill::engine::Vec3 before = object.transform().localPosition;
    object.SetPosition(world);
    if (auto* rect = object.GetComponent<quill::ui::RectTransform>()) {
        const quill::engine::Vec3 after = object.transform().localPosition;
        rect->anchoredPosition = rect->anchoredPosition + quill::engine::Vec2{after.x - before.x, after.y - before.y};
    }
}

}  // namespace Quillamor::UIs
