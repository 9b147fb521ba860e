#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/ui/rect.h"

namespace quill::ui {

enum class ScaleMode : int32_t { ConstantPixelSize, ScaleWithScreenSize };

// How many screen pixels a canvas unit takes: a constant factor, or the ratio of the screen to a
// reference resolution, blended between width (match 0) and height (match 1) on a log scale.
class CanvasScaler : public engine::Component {
    QUILL_COMPONENT(CanvasScaler)
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    void Fields(engine::FieldVisitor& v) override;
    // 1 when the factor or the reference is not positive, so a bad value never collapses the UI.
    float ScaleFor(Vec2 screen) const;
};

}  // namespace quill::ui
