/*
 * Builds tweens for UI components by handing ComponentTween the component, the end value, the
 * duration and a getter and setter pair. The lambdas capture nothing and work on the component
 * passed to them, and each pair agrees on one kind of value: a float, a colour or a Vec2.
 */
#include "platform/tween/ui_shortcuts.h"

#include "platform/tween/component_tween.h"

namespace quill::tween {

using detail::ComponentTween;
using engine::Vec2;

Tween ColorTo(ui::Graphic* graphic, engine::Color to, float duration) {
    return ComponentTween(
        graphic, to, duration, [](ui::Graphic& g) { return g.color(); },
        [](ui::Graphic& g, engine::Color c) { g.SetColor(c); });
}

// Only the alpha channel is written, so red, green and blue stay as they are; ColorTo on the same
// graphic writes alpha too.
Tween Fade(ui::Graphic* graphic, float alpha, float duration) {
    return ComponentTween(
        graphic, alpha, duration, [](ui::Graphic& g) { return g.alpha(); }, [](ui::Graphic& g, float a) { g.SetAlpha(a); });
}

// The group's setter clamps to 0..1, so a value past either end is held there.
Tween Fade(ui::CanvasGroup* group, float alpha, float duration) {
    return ComponentTween(
        group, alpha, duration, [](ui::CanvasGroup& g) { return g.alpha(); },
        [](ui::CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween FillAmount(ui::Image* image, float to, float duration) {
    return ComponentTween(
        image, to, duration, [](ui::Image& i) { return i.fillAmount(); },
        [](ui::Image& i, float f) { i.SetFillAmount(f); });
}

Tween AnchorPos(ui::RectTransform* rect, Vec2 to, float duration) {
    return ComponentTween(
        rect, to, duration, [](ui::RectTransform& r) { return r.anchoredPosition; },
        [](ui::RectTransform& r, Vec2 p) { r.anchoredPosition = p; });
}

// Writes x alone, so a tween of y can run beside it; AnchorPos writes both axes.
Tween AnchorPosX(ui::RectTransform* rect, float to, float duration) {
    return ComponentTween(
        rect, to, duration, [](ui::RectTransform& r) { return r.anchoredPosition.x; },
        [](ui::RectTransform& r, float x) { r.anchoredPosition.x = x; });
}

Tween AnchorPosY(ui::RectTransform* rect, float to, float duration) {
    return ComponentTween(
        rect, to, duration, [](ui::RectTransform& r) { return r.anchoredPosition.y; },
        [](ui::RectTransform& r, float y) { r.anchoredPosition.y = y; });
}

}  // namespace quill::tween
