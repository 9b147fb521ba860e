/*
 * Carries an image's saved settings, keeps its fill amount in range and sizes its rect to the
 * sprite.
 */
#include "platform/ui/image.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace quill::ui {

void Image::Fields(engine::FieldVisitor& v) {
    GraphicFields(v);
    v("sprite", sprite);
    v("type", type);
    v("fillMethod", fillMethod);
    v("fillAmount", _fillAmount);
    v("fillOrigin", fillOrigin);
    v("fillClockwise", fillClockwise);
    v("preserveAspect", preserveAspect);
    // The visitor gets the raw field, so a value it stores bypasses the setter; clamping here
    // turns 1.5 into 1.
    SetFillAmount(_fillAmount);
}

void Image::SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

void Image::SetNativeSize() {
    auto* rect = GetComponent<RectTransform>();
    if (sprite == nullptr || rect == nullptr) return;
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite->size();
}

}  // namespace quill::ui
