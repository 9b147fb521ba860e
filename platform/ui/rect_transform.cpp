/*
 * Turns anchors, pivots and offsets into screen rectangles. Asking for an object's space climbs to
 * a root canvas or the top of the hierarchy, then places each rect on the way back down, since a
 * child needs its parent's size and scale. Placing also writes to the transform, so these queries
 * are not read-only.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/exact_component.h"
#include "platform/ui/input.h"

namespace quill::ui {

using engine::GameObject;

Rect RectSpace::ScreenRect() const {
    // A negative scale swaps the corners, so they are sorted again to keep the size from going
    // negative.
    Vec2 a = ToScreen(local.min), b = ToScreen(local.max());
    Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {lo, hi - lo};
}

void RectTransform::Fields(engine::FieldVisitor& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("sizeDelta", sizeDelta);
    v("anchoredPosition", anchoredPosition);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parentSize = ParentSpace(*gameObject()).local.size;
    if (axis == 0) {
        // Solves the SizeIn formula for the size delta. With a parent 800 wide, anchors 0.25 to
        // 0.75 and a wanted size of 500, it is 500 - 400 = 100.
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
}

RectSpace RectTransform::Place(const RectSpace& parent) {
    Vec2 size = SizeIn(parent.local.size);
    Vec2 anchorPoint = parent.local.min + Scale(parent.local.size, anchorMin + Scale(anchorMax - anchorMin, pivot));
    engine::Transform& t = gameObject()->transform();
    Vec2 local{t.localPosition.x, t.localPosition.y};
    // Must run before `_placedLocal` is overwritten, or the outside move would be lost. If both
    // positions changed since the last placement, the local one wins; on the first placement the
    // anchored one does.
    if (_placed && !(local == _placedLocal)) anchoredPosition = local - anchorPoint;
    _placedLocal = anchorPoint + anchoredPosition;
    _placed = true;
    t.localPosition.x = _placedLocal.x;
    t.localPosition.y = _placedLocal.y;
    Vec2 ownScale{t.localScale.x, t.localScale.y};
    // The local rect is measured from the pivot: a size of (100, 40) with a centred pivot has its
    // lower-left corner at (-50, -20).
    return {parent.ToScreen(_placedLocal), Scale(parent.scale, ownScale), {Scale(pivot, size) * -1.0f, size}};
}

RectSpace RectTransform::Space() { return SpaceOf(*gameObject()); }

RectSpace ParentSpace(GameObject& object) {
    if (object.parent() != nullptr) return SpaceOf(*object.parent());
    Vec2 screen = Input::Of(object.world()).screenSize();
    return {{0, 0}, {1, 1}, {{0, 0}, screen}};
}

RectSpace ChildSpace(GameObject& child, const RectSpace& parent) {
    if (auto* canvas = ExactComponent<Canvas>(child); canvas != nullptr && canvas->isRootCanvas()) return canvas->RootSpace();
    auto* rect = ExactComponent<RectTransform>(child);
    return rect != nullptr ? rect->Place(parent) : parent;
}

RectSpace SpaceOf(GameObject& object) {
    // Tested here as well as in ChildSpace so that a root canvas ends the climb before ParentSpace
    // is evaluated.
    if (auto* canvas = ExactComponent<Canvas>(object); canvas != nullptr && canvas->isRootCanvas()) return canvas->RootSpace();
    return ChildSpace(object, ParentSpace(object));
}

}  // namespace quill::ui
