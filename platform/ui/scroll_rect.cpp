/*
 * Converts between the content's place behind the view and a 0..1 scroll position on each axis.
 * Both rects are compared in screen units, so view and content may have different parents. Setting
 * a position moves the content's anchored position, measures again and reports a change.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/engine/game_object.h"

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

}  // namespace quill::ui
