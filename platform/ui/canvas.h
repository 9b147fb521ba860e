#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/ui/rect_transform.h"

namespace quill::ui {

// The root of a drawn UI tree, covering the screen. Canvases draw in rising sorting order, later
// ones in the hierarchy over earlier ones of the same order. A canvas inside another draws as
// part of it, unless it overrides the sorting and takes its own place in the order. A disabled
// canvas draws nothing below it and takes no taps.
class Canvas final : public engine::Component {
    QUILL_COMPONENT(Canvas)
public:
    int32_t sortingOrder = 0;
    bool overrideSorting = false;

    void Fields(engine::FieldVisitor& v) override;

    // No canvas above it.
    bool isRootCanvas() const;
    // Its own sorting order for a root or an overriding canvas, else the order of the canvas it
    // draws in.
    int32_t renderOrder() const;
    // A root canvas's space: the screen in canvas units (screen pixels over the scale factor),
    // pivot at its centre. Also writes the canvas's rect and transform to match.
    RectSpace RootSpace();
    // Screen pixels per canvas unit: the canvas scaler's factor, 1 without one.
    float scaleFactor() const;

protected:
    void Awake() override;
};

}  // namespace quill::ui
