/*
 * Answers where a canvas stands in the drawing order and how large its space is. The order is
 * found by climbing the hierarchy, while the space comes from the current screen size and the
 * scaler on the same object.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/canvas_updater.h"
#include "platform/ui/exact_component.h"
#include "platform/ui/input.h"

namespace quill::ui {

void Canvas::Fields(engine::FieldVisitor& v) {
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
}

void Canvas::Awake() { world().Service<CanvasUpdater>(); }

// The search starts at the parent, so the canvas never finds itself; a disabled canvas above still
// counts.
bool Canvas::isRootCanvas() const {
    for (const engine::GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent())
        if (ExactComponent<Canvas>(*o) != nullptr) return false;
    return true;
}

int32_t Canvas::renderOrder() const {
    if (overrideSorting) return sortingOrder;
    const engine::GameObject* parent = gameObject()->parent();
    const Canvas* above = parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
    // Recursion stops at the first overriding canvas or at the topmost one.
    return above != nullptr ? above->renderOrder() : sortingOrder;
}

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->enabled()) return 1;
    return scaler->ScaleFor(Input::Of(world()).screenSize());
}

RectSpace Canvas::RootSpace() {
    Vec2 screen = Input::Of(world()).screenSize();
    float scale = scaleFactor();
    Vec2 size = screen * (1 / scale);
    if (auto* rect = GetComponent<RectTransform>()) {
        // With both anchors at one point the parent adds nothing to the size, so sizeDelta is the
        // whole size. At scale 2, a 1600x1200 screen gives 800x600 units centred at pixel (800,
        // 600).
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0.5f, 0.5f};
        rect->sizeDelta = size;
        rect->anchoredPosition = screen * 0.5f;
    }
    engine::Transform& t = gameObject()->transform();
    t.localPosition = {screen.x * 0.5f, screen.y * 0.5f, 0};
    t.localScale = {scale, scale, 1};
    return {screen * 0.5f, {scale, scale}, {size * -0.5f, size}};
}

}  // namespace quill::ui
