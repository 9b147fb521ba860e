#include "platform/ui/scroll_rect.h"

#include "platform/engine/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raycast.h"

namespace quill::ui {
namespace {

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

float NormalizedOn(const Rect& view, const Rect& content, int axis) {
    float hidden = Axis(content.size, axis) - Axis(view.size, axis);
    // A view from 0 to 100 over content starting at -50 and 300 long hides 200 with 50 before the
    // view, giving 0.25.
    float past = Axis(view.min, axis) - Axis(content.min, axis);
    // Content that fits has no scroll range; this answers 0 or 1 and avoids dividing by zero.
    if (hidden <= 0) return past > 0 ? 1 : 0;
    return Clamp01(past / hidden);
}

}  // namespace

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& view, Rect& contentRect) {
    RectTransform* v = View();
    if (v == nullptr || !content) return false;
    view = v->screenRect();
    contentRect = content->screenRect();
    return true;
}

Vec2 ScrollRect::normalizedPosition() {
    Rect view, contentRect;
    if (!Bounds(view, contentRect)) return {};
    return {NormalizedOn(view, contentRect, 0), NormalizedOn(view, contentRect, 1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Rect view, contentRect;
    if (!Bounds(view, contentRect)) return;
    Vec2 before{NormalizedOn(view, contentRect, 0), NormalizedOn(view, contentRect, 1)};
    Vec2 target{Clamp01(position.x), Clamp01(position.y)};
    Vec2 hidden = contentRect.size - view.size;
    // Where the content's lower-left corner goes, in screen units, then in its parent's units.
    Vec2 move;
    // With that same view and content, a target of 0.5 gives 0 - 100 + 50 = -50, so the content
    // then starts at -100. An axis whose content fits is not moved.
    if (hidden.x > 0) move.x = view.min.x - target.x * hidden.x - contentRect.min.x;
    if (hidden.y > 0) move.y = view.min.y - target.y * hidden.y - contentRect.min.y;
    Vec2 parentScale = ParentSpace(*content->gameObject()).scale;
    // Screen units become the parent's units: at scale 2 a move of -50 is -25. A zero scale is
    // skipped, as it cannot be divided by.
    if (parentScale.x != 0) content->anchoredPosition.x += move.x / parentScale.x;
    if (parentScale.y != 0) content->anchoredPosition.y += move.y / parentScale.y;
    // Measured again, not taken from `target`, because an axis that fits does not move. Setting
    // the current position again therefore raises no event.
    Vec2 after = normalizedPosition();
    if (!(after == before)) onValueChanged(after);
}

// The other axis is written back at its present position, clamped to 0..1.
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, normalizedPosition().y}); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({normalizedPosition().x, value}); }

void ScrollRect::DragBy(Vec2 distance) {
    Rect view, contentRect;
    if (!Bounds(view, contentRect)) return;
    Vec2 hidden = contentRect.size - view.size;
    Vec2 at = normalizedPosition();
    // Content follows the finger: a finger moving right shows more of the content's left end.
    if (horizontal && hidden.x > 0) at.x -= distance.x / hidden.x;
    if (vertical && hidden.y > 0) at.y -= distance.y / hidden.y;
    SetNormalizedPosition(at);
}

void ScrollRect::Update() {
    for (const Touch& touch : Input::Of(world()).touches()) Follow(touch);
}

void ScrollRect::Follow(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            if (_dragging || !TakesTapAt(touch.position)) return;
            _dragging = true;
            _finger = touch.fingerId;
            _lastPoint = touch.position;
            return;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!_dragging || touch.fingerId != _finger) return;
            DragBy(touch.position - _lastPoint);
            _lastPoint = touch.position;
            return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (touch.fingerId == _finger) _dragging = false;
            return;
    }
}

bool ScrollRect::TakesTapAt(Vec2 point) {
    Graphic* hit = GraphicAt(world(), point);
    for (engine::GameObject* at = hit != nullptr ? hit->gameObject() : nullptr; at != nullptr; at = at->parent())
        if (at == gameObject()) return true;
    return false;
}

}  // namespace quill::ui
