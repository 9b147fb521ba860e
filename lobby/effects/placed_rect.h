#pragma once

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Quillamor::Effects {

// A rect that has not been placed yet would put its object back at its anchored position on the
// first placement; this one keeps the local position it was given.
inline void KeepLocalPosition(quill::engine::GameObject& object) {
    if (auto* rect = object.GetComponent<quill::ui::RectTransform>())
        rect->anchoredPosition = {object.transform().localPosition.x, object.transform().localPosition.y};
}

}  // namespace Quillamor::Effects
