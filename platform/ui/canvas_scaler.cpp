/*
 * Turns the screen size into a canvas scale, guarding the divisions and logarithms against sizes
 * that are not positive.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace quill::ui {

void CanvasScaler::Fields(engine::FieldVisitor& v) {
    v("uiScaleMode", uiScaleMode);
    v("scaleFactor", scaleFactor);
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    // Twice the reference width and half its height give 1 and -1; at match 0.5 they cancel to a
    // factor of 1.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace quill::ui
