#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"

namespace quill::ui {

// A view onto content larger than it. The normalized position says where the view is along
// each axis: 0 shows the content's left or bottom edge, 1 its right or top edge. Setting it moves
// the content (clamped to 0..1) and reports the new position through onValueChanged when it
// changed. On an axis where the content fits in the view nothing scrolls; the position there
// reads 0, or 1 when the content lies below the view's edge. Positions are read from the rects as
// they are placed now: after a layout change, update the canvases first.
// A finger that goes down on the view (the topmost tap target there lies inside it) drags the
// content along the scrolling axes, each move by the finger's own distance, until it lifts.
class ScrollRect : public engine::Component {
    QUILL_COMPONENT(ScrollRect)
public:
    engine::Ref<RectTransform> content;
    engine::Ref<RectTransform> viewport;  // this object's rect when unset
    bool horizontal = true;
    bool vertical = true;
    engine::Delegate<Vec2> onValueChanged;

    void Fields(engine::FieldVisitor& v) override {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
    }

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    bool dragging() const { return _dragging; }
    // Moves the content by a distance in screen pixels, kept within the content's ends.
    void DragBy(Vec2 distance);

protected:
    void Update() override;
    void OnDisable() override { _dragging = false; }

private:
    void Follow(const Touch& touch);
    bool TakesTapAt(Vec2 point);
    // The view's and the content's screen rects; false without a content or a view rect.
    bool Bounds(Rect& view, Rect& contentRect);
    RectTransform* View();

    bool _dragging = false;
    int32_t _finger = 0;
    Vec2 _lastPoint;
};

}  // namespace quill::ui
