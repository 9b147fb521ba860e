#pragma once

#include "platform/engine/component.h"

namespace quill::ui {

// Routes taps to the graphics and buttons below it. Put one on each layer's canvas; switching it
// off (disabling the component) takes input away from the whole subtree, and so does switching off
// one on a sub-object. A tap reaches only what has at least one raycaster above it and no
// switched-off one.
class GraphicRaycaster final : public engine::Component {
    QUILL_COMPONENT(GraphicRaycaster)
};

}  // namespace quill::ui
