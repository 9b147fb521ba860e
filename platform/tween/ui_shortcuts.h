#pragma once

#include "platform/engine/math_types.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace quill::tween {

// The colour (alpha included) and the alpha alone of an image or label.
Tween ColorTo(ui::Graphic* graphic, engine::Color to, float duration);
Tween Fade(ui::Graphic* graphic, float alpha, float duration);
Tween Fade(ui::CanvasGroup* group, float alpha, float duration);
Tween FillAmount(ui::Image* image, float to, float duration);
// A rect's position from its anchors.
Tween AnchorPos(ui::RectTransform* rect, engine::Vec2 to, float duration);
Tween AnchorPosX(ui::RectTransform* rect, float to, float duration);
Tween AnchorPosY(ui::RectTransform* rect, float to, float duration);

}  // namespace quill::tween
