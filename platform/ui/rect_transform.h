#pragma once

#include "platform/engine/component.h"
#include "platform/ui/rect.h"

namespace quill::ui {

// Where a rect lies on the screen: the screen point of its pivot, the screen units per local
// unit (the scales of the object and its parents, with the canvas scale factor) and the rect
// around the pivot in local units. Screen space has its origin at the lower-left corner, in
// pixels, y up. Rotation is not applied: rects stay axis-aligned.
struct RectSpace {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect local;

    Vec2 ToScreen(Vec2 localPoint) const { return origin + Scale(localPoint, scale); }
    Rect ScreenRect() const;
};

// The rectangle of a UI object, placed in its parent's rect:
//   size      = parent size * (anchorMax - anchorMin) + sizeDelta
//   pivot at  = the point of the anchor box at `pivot`, moved by anchoredPosition
// The object's local position follows the anchored position (it is written whenever the rect is
// placed). A move of the local position made since the last placement, by a tween or by
// re-parenting, is taken into the anchored position first, so either may be moved.
class RectTransform final : public engine::Component {
    QUILL_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition;

    void Fields(engine::FieldVisitor& v) override;

    Vec2 SizeIn(Vec2 parentSize) const { return Scale(parentSize, anchorMax - anchorMin) + sizeDelta; }
    // Sets the size on one axis (0 x, 1 y) whatever the anchors, as the parent is now.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // This rect's space inside its parent's.
    RectSpace Place(const RectSpace& parent);
    // This rect's space, placing every rect above it.
    RectSpace Space();
    Rect rect() { return Space().local; }
    Rect screenRect() { return Space().ScreenRect(); }

private:
    bool _placed = false;
    Vec2 _placedLocal;  // the local position the last placement wrote
};

// The space an object's rect is placed in: its parent's rect, a root canvas's screen, or the
// whole screen above every canvas.
RectSpace ParentSpace(engine::GameObject& object);
// An object's own space: its rect's, the screen's for a root canvas, its parent's when it has no
// rect transform.
RectSpace SpaceOf(engine::GameObject& object);
// The same, with the parent's space already known (walks down a tree).
RectSpace ChildSpace(engine::GameObject& child, const RectSpace& parent);

}  // namespace quill::ui
